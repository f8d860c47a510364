# Makes the library veyra_<folder> of every source file under that folder but its main.cpp.
# USES names the modules that it may include; PRIVATE the third-party libraries that only its sources see.
function(veyra_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND veyra_)
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(veyra_${folder} STATIC ${sources})
    target_link_libraries(veyra_${folder} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# Makes a program of a module's main.cpp.
function(veyra_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE veyra_${folder})
    endif()
endfunction()

# Run with -P. Writes OUTPUT: for each C++ file under FOLDER, a line {"path", "hash"}, for a table to include.
# Blank space and whole-line comments don't count, so that reformatting changes no hash.
file(GLOB_RECURSE sources RELATIVE ${FOLDER} ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(table "")
foreach(source IN LISTS sources)
    file(READ ${FOLDER}/${source} text)
    string(REGEX REPLACE "\n *//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \n]+" "" text "${text}")
    string(SHA1 hash "${text}")
    string(APPEND table "{\"${source}\", \"${hash}\"},\n")
endforeach()
# The figures' studio is compiled in, and so counts as code.
file(GLOB texts RELATIVE ${FOLDER} ${FOLDER}/figures/studio/*)
foreach(text IN LISTS texts)
    file(SHA1 ${FOLDER}/${text} hash)
    string(APPEND table "{\"${text}\", \"${hash}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${table}")

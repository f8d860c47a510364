# Run with -P. Writes OUTPUT: for each file in FOLDER, a line {"name", "text"}, for a table to include.
file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*)
set(table "")
foreach(name IN LISTS names)
    file(READ ${FOLDER}/${name} text)
    string(APPEND table "{\"${name}\", R\"text(${text})text\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${table}")

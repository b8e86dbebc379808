# Writes the header with fontconfig's description of each compiled-in face,
# as fc-query gives it, less the file it was read from.
# Usage: cmake -DFC_QUERY=fc-query -DOUTPUT=header.h -DLATIN_FACE=latin.otf
#              -DMING_FACE=ming.ttf -P facedescriptions.cmake
set(text "// Made at build time by fc-query from the faces compiled into the program.\n#pragma once\n")
foreach(face Latin Ming)
    string(TOUPPER ${face}_FACE file)
    execute_process(COMMAND ${FC_QUERY} "--format=%{-file,index{%{=unparse}}}" ${${file}}
                    OUTPUT_VARIABLE description RESULT_VARIABLE failed)
    if(failed OR description STREQUAL "")
        message(FATAL_ERROR "fc-query cannot read ${${file}}")
    endif()
    string(APPEND text "\ninline constexpr char ${face}FaceDescription[] = R\"face(${description})face\";\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")

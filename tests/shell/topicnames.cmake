# Builds the two variants of topicname_check.cpp in the build tree BUILD: the
# one whose name has a design row must build, the other must not, and must
# fail at the design lookup rather than for some other reason.
function(build target result output)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

build(topicname_known known_result known_output)
if(NOT known_result EQUAL 0)
    message(FATAL_ERROR "A name the design table has does not build:\n${known_output}")
endif()
build(topicname_missing missing_result missing_output)
if(missing_result EQUAL 0)
    message(FATAL_ERROR "A name the design table lacks builds.")
endif()
if(NOT missing_output MATCHES "no topic window has this name")
    message(FATAL_ERROR "The build failed, but not at the design lookup:\n${missing_output}")
endif()

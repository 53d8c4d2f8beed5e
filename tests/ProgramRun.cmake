# expect_run(<exit status> <texts> <command>...): runs a program as a script or a technician would and
# fails the calling test, with what the program printed, unless it ends with that status and prints each
# of the texts (a list) on standard output or error.
function(expect_run status told)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE ended OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    set(faults)
    if(NOT ended STREQUAL status)
        list(APPEND faults "ended with ${ended}, expected ${status}")
    endif()
    foreach(text IN LISTS told)
        string(FIND "${out}${err}" "${text}" at)
        if(at EQUAL -1)
            list(APPEND faults "no \"${text}\"")
        endif()
    endforeach()
    if(faults)
        message(SEND_ERROR "${ARGN}: ${faults}\nstandard output:\n${out}\nstandard error:\n${err}")
    endif()
endfunction()

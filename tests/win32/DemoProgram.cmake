# The demonstration for Windows as a technician or a script starts it, under Wine on the pass's
# display: its options, and a run in which the virtual logger is plugged in and its information block
# read, every frame on standard output, until it closes by itself. PROGRAM is logger-config-demo.exe,
# EMULATOR the Wine loader.
# Usage: cmake -DPROGRAM=... -DEMULATOR=... -P DemoProgram.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../ProgramRun.cmake)

# run(<expected exit status> <texts expected on standard output or error> <arguments>...)
function(run status told)
    expect_run(${status} "${told}" ${CMAKE_COMMAND} -E env LOGGER_CONFIG_MESSAGES=stderr ${EMULATOR} ${PROGRAM} ${ARGN})
endfunction()

run(0 "--quit-after <ms>" --help)
run(2 "--quit-after needs a number of milliseconds above 0." --quit-after=0)
run(2 "Unknown option '--instant'." --instant)
# Plugged in half a second after start, the logger is read at once: nine slices of its block.
run(0 "plug\nrx cmd=0x91 len=6 off=0 data=\n;rx cmd=0x91 len=6 off=464 data=\n" --quit-after 6000)

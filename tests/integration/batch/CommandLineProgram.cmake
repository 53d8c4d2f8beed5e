# The command line as a technician runs it, on the demonstration's virtual loggers: what it prints and
# how it ends. PROGRAM is logger-config-cli, EMULATOR what runs it where it was cross-built (Wine, whose
# drive Z: is the build machine's root), FOLDER a scratch folder of the test's own. The settings files
# sit in a folder named in Chinese, as a technician's may be.
# Usage: cmake -DPROGRAM=... [-DEMULATOR=...] -DFOLDER=... -P CommandLineProgram.cmake

set(settings_folder "${FOLDER}/设置")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${settings_folder}")
file(WRITE "${settings_folder}/refused.json" [[{"version": 1, "startDelayMinutes": 5000}]])

# The path as the program sees it.
function(program_path variable path)
    if(EMULATOR)
        string(REPLACE "/" "\\" path "Z:${path}")
    endif()
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../../ProgramRun.cmake)

# run(<expected exit status> <texts expected on standard output or error> <arguments>...)
function(run status told)
    expect_run(${status} "${told}" ${EMULATOR} ${PROGRAM} --demo --wait 10 ${ARGN})
endfunction()

program_path(saved "${settings_folder}/saved.json")
program_path(refused "${settings_folder}/refused.json")
program_path(missing "${settings_folder}/missing.json")

run(0 [["deviceId": "DEMO-1001"]] info --json)
run(0 "saved DEMO-1001 to ${saved}" --lang en save "${saved}")
run(0 "written" write "${saved}")
run(3 "startDelayMinutes: 启动延时参数错误: 数值必须在0至1440之内!" write "${refused}")
run(1 "cannot be read" write "${missing}")
run(1 "fr not in {zh,en}" --lang fr info)
# The demonstration's line plugs in three loggers, then ends as Ctrl-C would: with its totals.
run(0 "DEMO-1003  written;summary: 3 written, 0 lost, 0 refused, 0 mismatched" line "${saved}")

# A system whose C library has no code page 936 converter (a minimal container without its gconv
# modules; here a converter folder that names one that is not there): one message and a status of
# its own, never an abort.
if(NOT EMULATOR)
    file(WRITE "${FOLDER}/gconv/gconv-modules"
         "alias\tCP936//\tNO-CODE-PAGE//\n"
         "module\tNO-CODE-PAGE//\tINTERNAL\tNO-CODE-PAGE\t1\n"
         "module\tINTERNAL\tNO-CODE-PAGE//\tNO-CODE-PAGE\t1\n")
    set(ENV{GCONV_PATH} "${FOLDER}/gconv")
    run(8 "this system's C library has no converter for code page 936" info)
    unset(ENV{GCONV_PATH})
endif()

file(REMOVE_RECURSE "${FOLDER}")

# A program's --version: exit 0 and the one line "NAME VERSION".
# Run as cmake -DPROGRAM=path -DEXPECTED=line [-DEMULATOR=runner] -P version_check.cmake.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --version
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
# A Windows console program ends its lines with CR LF.
string(REPLACE "\r" "" out "${out}")
if(NOT status EQUAL 0 OR NOT out STREQUAL "${EXPECTED}\n")
  message(FATAL_ERROR "${PROGRAM} --version: exit ${status}, printed\n${out}${err}\nexpected \"${EXPECTED}\"")
endif()

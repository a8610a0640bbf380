# The shipped tavrik-cli end to end on its demonstration fleet: a search
# lists devices, and a query on the first one's key answers with its record.
# Run as cmake -DCLI=path [-DEMULATOR=runner] -P cli_demo_smoke.cmake; the
# search port is left to the system so a running workbench does not clash.
function(run_cli out_var)
  execute_process(COMMAND ${EMULATOR} ${CLI} --search-port 0 --demo ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tavrik-cli ${ARGN}: exit ${status}\n${out}${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_cli(list search --seconds 1 --json)
string(JSON count ERROR_VARIABLE problem LENGTH "${list}")
if(problem OR count EQUAL 0)
  message(FATAL_ERROR "search listed no devices: ${problem}\n${list}")
endif()
string(JSON key GET "${list}" 0 key)
string(JSON mac GET "${list}" 0 mac)
message(STATUS "search listed ${count} device(s); querying ${key} (${mac})")

run_cli(record query --key ${key})
string(FIND "${record}" "${mac}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "query on ${key} did not show ${mac}:\n${record}")
endif()
message(STATUS "query answered:\n${record}")

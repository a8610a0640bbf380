# A man page for each program, made by help2man from its --help and
# --version, with a SEE ALSO section pointing at the others and the docs.
set(man_summary_tavrik "workbench for the devices of a lighting network")
set(man_summary_tavrik-cli "find, query and configure the devices of a lighting network from a shell")
set(man_summary_tavrik-sim "a simulated fleet of lighting-network devices on a UDP port")
find_program(TAVRIK_HELP2MAN help2man REQUIRED)
foreach(program IN LISTS version_programs)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${TAVRIK_HELP2MAN} --no-info --section 1 "--name=${man_summary_${program}}"
                             --include ${CMAKE_CURRENT_SOURCE_DIR}/man_see_also.h2m
                             --output ${page} $<TARGET_FILE:${program}>
                     DEPENDS ${program} man_see_also.h2m VERBATIM)
  list(APPEND man_pages ${page})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

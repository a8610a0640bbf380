# The icon's pictures in the sizes menus and docks ask for, drawn from the
# scalable one with rsvg-convert.
find_program(TAVRIK_RSVG_CONVERT rsvg-convert REQUIRED)
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/tavrik.svg)
foreach(size 16 24 32 48 64 128 256)
  set(picture ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/tavrik.png)
  add_custom_command(OUTPUT ${picture}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
                     COMMAND ${TAVRIK_RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${svg}
                     DEPENDS ${svg} VERBATIM)
  list(APPEND pictures ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icon_pictures ALL DEPENDS ${pictures})

# The Debian package: the three programs, the menu entry, icons, AppStream
# metadata, man pages, the CLI's bash completion, the docs and, once they
# exist, the translations. The man pages and the icons' pictures are made
# by Debian tools that only scripts/package installs, hence the option.
option(TAVRIK_PACKAGE "Make the man pages and icons of the Debian package (scripts/package)" OFF)
set(app_id org.tavrik.Tavrik)

install(TARGETS ${version_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES tavrik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES tavrik-cli.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME tavrik-cli)
# Debian's place, named after the package (CMAKE_INSTALL_DOCDIR would take the project's capital T).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavrik)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${doc_dir} FILES_MATCHING PATTERN "*.md"
        PATTERN screenshots EXCLUDE)

# Translations: .qm files committed under translations/ or built there.
if(EXISTS ${PROJECT_SOURCE_DIR}/translations)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/translations)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/translations/ ${CMAKE_BINARY_DIR}/translations/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrik/translations FILES_MATCHING PATTERN "*.qm")
endif()

if(TAVRIK_PACKAGE)
  include(man_pages.cmake)
  include(icon_pictures.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrik)
set(CPACK_PACKAGE_CONTACT "Tavrik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for the devices of a lighting network")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Finds Art-Net and sACN DMX nodes, pixel-strip controllers, serial device\n"
    "servers and a Wi-Fi module on the local network, edits their settings,\n"
    "backs up a rig to a site file and restores it. Holds the window (tavrik),\n"
    "the command-line tool (tavrik-cli) and a device simulator (tavrik-sim).")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs load decide the dependencies (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialog texts in the window's second language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
include(CPack)

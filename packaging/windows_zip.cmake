# The Windows zip: the two console programs (statically linked, see
# cmake/mingw-w64-x86_64.cmake) and a short README, in one folder.
install(TARGETS tavrik-cli tavrik-sim RUNTIME DESTINATION .)
configure_file(windows-README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tavrik)
set(CPACK_PACKAGE_FILE_NAME tavrik-${PROJECT_VERSION}-windows-x64)
set(CPACK_STRIP_FILES ON)
include(CPack)

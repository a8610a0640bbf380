# What a cross build for Windows needs beyond the toolchain file: libraries
# built from source with the cross compiler, and Wine to run the programs
# that the build and the tests start.

# Headers-only libraries (nlohmann-json, robin-map): the build machine's
# copy serves, seen through a folder of its own so that the rest of the
# build machine's /usr/include stays out of the target's include path.
function(tavrik_host_headers target probe folder)
  find_path(TAVRIK_${folder}_INCLUDE ${probe} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(seen ${CMAKE_BINARY_DIR}/${folder}-include)
  file(MAKE_DIRECTORY ${seen})
  file(CREATE_LINK ${TAVRIK_${folder}_INCLUDE}/${folder} ${seen}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${seen})
endfunction()
tavrik_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
tavrik_host_headers(tsl::robin_map tsl/robin_set.h tsl)

# Debian ships GoogleTest as sources too; they are built here with the cross
# compiler; they name their targets GTest::gtest and so on, as
# find_package(GTest) does.
set(TAVRIK_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TAVRIK_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Wine runs the test programs (discovery and tests alike) through a small
# script that sets up its prefix in the build folder.
find_program(TAVRIK_WINE NAMES wine64 wine HINTS /usr/lib/wine REQUIRED)
find_program(TAVRIK_WINESERVER NAMES wineserver64 wineserver HINTS /usr/lib/wine REQUIRED)
set(TAVRIK_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
# The prefix is made once, by the first build; wineboot waits until it is ready.
add_custom_command(OUTPUT ${TAVRIK_WINEPREFIX}/system.reg
                   COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot -i
                   COMMENT "Creating the Wine prefix ${TAVRIK_WINEPREFIX}"
                   VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${TAVRIK_WINEPREFIX}/system.reg)

# The programs that ship start on a Windows machine with nothing installed.
add_test(NAME smoke.windows_static_programs
         COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -P ${CMAKE_CURRENT_LIST_DIR}/check_static_imports.cmake
                 $<TARGET_FILE:tavrik-cli> $<TARGET_FILE:tavrik-sim>)

# The window's translations against the sources.
#   cmake -DMODE=refresh -DSOURCE_DIR=<tree> -DLUPDATE=<lupdate> -P cmake/translations.cmake
#     brings translations/*.ts up to date with the texts in the code (new
#     texts unfinished, texts gone from the code dropped)
#   cmake -DMODE=check -DWORK_DIR=<build folder> ... -P cmake/translations.cmake
#     does the same on copies and fails when a file has a text left
#     unfinished, so that a new text cannot ship untranslated
cmake_minimum_required(VERSION 3.21)
set(folders core settings nodes servers firmware comports sitefile widgets shell)
# -I: the contexts are the classes' names with their namespace, as tr() at
# run time has them.
# TAVRIK_TEXT (core/user_text.h) marks the Qt-free models' texts.
set(lupdate_flags -silent -locations none -no-obsolete -extensions cpp,h -I ${SOURCE_DIR}
    -tr-function-alias QT_TRANSLATE_NOOP+=TAVRIK_TEXT)
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no .ts file under ${SOURCE_DIR}/translations")
endif()
set(sources)
foreach(folder ${folders})
  list(APPEND sources ${SOURCE_DIR}/${folder})
endforeach()

if(MODE STREQUAL "refresh")
  execute_process(COMMAND ${LUPDATE} ${lupdate_flags} ${sources} -ts ${ts_files} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
  endif()
elseif(MODE STREQUAL "check")
  # WORK_DIR: where the copies go (a build folder, never the sources).
  set(work ${WORK_DIR})
  if(NOT work)
    message(FATAL_ERROR "MODE=check needs WORK_DIR")
  endif()
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  file(COPY ${ts_files} DESTINATION ${work})
  file(GLOB copies ${work}/*.ts)
  execute_process(COMMAND ${LUPDATE} ${lupdate_flags} ${sources} -ts ${copies} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
  endif()
  set(failed FALSE)
  foreach(copy ${copies})
    file(STRINGS ${copy} lines)
    set(source "")
    get_filename_component(name ${copy} NAME)
    foreach(line IN LISTS lines)
      # A source of several lines is named by its first.
      if(line MATCHES "<source>(.*)")
        string(REPLACE "</source>" "" source "${CMAKE_MATCH_1}")
        set(said FALSE)
      elseif(line MATCHES "<translation type=\"unfinished\"")
        message(SEND_ERROR "${name}: \"${source}\" is not translated")
        set(failed TRUE)
        set(said TRUE)
      elseif(NOT said AND line MATCHES "<numerusform */>|<numerusform></numerusform>")
        # A text with a count needs every plural form of the language.
        message(SEND_ERROR "${name}: \"${source}\" lacks a plural form")
        set(failed TRUE)
        set(said TRUE)
      endif()
    endforeach()
  endforeach()
  if(failed)
    message(FATAL_ERROR "translate the texts above (scripts/translations refreshes the files)")
  endif()
else()
  message(FATAL_ERROR "MODE is refresh or check")
endif()

# Reruns the extraction of the game's texts into a scratch copy of the .ts
# files and fails when a text of the sources is missing from one (it comes in
# unfinished), or when an entry of a shipped language is unfinished or empty,
# plural forms included.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DSCRATCH=... -DLANGUAGES="de;fr" -P translations_complete.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(GLOB sources ${SOURCE_DIR}/translations/*.ts)
file(COPY ${sources} DESTINATION ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCE_DIR=${SOURCE_DIR} -DTS_DIR=${SCRATCH}
                        "-DLANGUAGES=${LANGUAGES}" -P ${SOURCE_DIR}/translations/extract.cmake
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the extraction failed")
endif()

set(faults "")
foreach(language en ${LANGUAGES})
  set(ts ${SCRATCH}/quiltara_${language}.ts)
  if(NOT EXISTS ${SOURCE_DIR}/translations/quiltara_${language}.ts)
    string(APPEND faults "\n  quiltara_${language}.ts: missing")
    continue()
  endif()
  file(READ ${ts} text)
  # One message at a time, so that the fault names its source text.
  string(REPLACE ";" "&#59;" text "${text}")
  string(REPLACE "</message>" ";" messages "${text}")
  set(count 0)
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "<message")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    string(REGEX MATCH "<source>([^<]*)</source>" ignored "${message}")
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND faults "\n  ${language}: not translated: ${source}")
    elseif(message MATCHES "<translation>[ \t\r\n]*</translation>|<translation/>|<numerusform>[ \t\r\n]*</numerusform>|<numerusform/>")
      string(APPEND faults "\n  ${language}: empty: ${source}")
    endif()
  endforeach()
  if(count EQUAL 0)
    string(APPEND faults "\n  ${language}: no entries at all")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "translations out of step with the sources:${faults}")
endif()

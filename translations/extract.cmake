# Extracts the game's texts from its sources into the .ts files of TS_DIR:
# new texts come in unfinished, texts no longer in the sources go.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_DIR=... -DLANGUAGES="de;fr" -P extract.cmake
set(folders toolkit ui puzzle play chooser app)
set(options -silent -no-obsolete -locations none -recursive -I ${SOURCE_DIR})
set(ts_files)
foreach(language ${LANGUAGES})
  list(APPEND ts_files ${TS_DIR}/quiltara_${language}.ts)
endforeach()
execute_process(COMMAND ${LUPDATE} ${options} ${folders} -ts ${ts_files}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
# English keeps only the texts that change with a count.
execute_process(COMMAND ${LUPDATE} ${options} -pluralonly ${folders} -ts ${TS_DIR}/quiltara_en.ts
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()

# The menu entry's and the metainfo's translations are complete and reach
# the built files.
#   cmake -DSOURCE_DIR=<repository> -DBUILT=<folder of the built files> -DWORK=<scratch folder> -P this
# Extracts the texts again into a scratch template, then fails when a
# language file misses one of them or leaves it untranslated or fuzzy, when
# LINGUAS and the language files disagree, or when a built file lacks a
# language.
set(app_id org.example.quiltara)
set(po_dir ${SOURCE_DIR}/translations/desktop)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND xgettext --from-code=UTF-8 -o ${WORK}/fresh.pot
          ${SOURCE_DIR}/desktop/${app_id}.desktop ${SOURCE_DIR}/desktop/${app_id}.metainfo.xml
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed: ${failed}")
endif()

file(STRINGS ${po_dir}/LINGUAS languages REGEX "^[^#]")
file(GLOB po_files RELATIVE ${po_dir} ${po_dir}/*.po)
list(TRANSFORM po_files REPLACE "\\.po$" "")
list(SORT po_files)
set(listed ${languages})
list(SORT listed)
if(NOT listed STREQUAL po_files)
  message(FATAL_ERROR "LINGUAS names ${listed}, the folder holds ${po_files}")
endif()

file(READ ${BUILT}/${app_id}.desktop desktop)
file(READ ${BUILT}/${app_id}.metainfo.xml metainfo)
set(faults "")
foreach(lang ${languages})
  # msgcmp counts untranslated and fuzzy entries as missing.
  execute_process(COMMAND msgcmp ${po_dir}/${lang}.po ${WORK}/fresh.pot
                  RESULT_VARIABLE incomplete ERROR_VARIABLE why)
  if(incomplete)
    string(APPEND faults "${lang}.po is not complete:\n${why}")
  endif()
  foreach(key Name GenericName Comment Keywords)
    string(FIND "${desktop}" "\n${key}[${lang}]=" at)
    if(at EQUAL -1)
      string(APPEND faults "the built menu entry has no ${key}[${lang}]\n")
    endif()
  endforeach()
  foreach(element name summary p li caption)
    string(FIND "${metainfo}" "<${element} xml:lang=\"${lang}\">" at)
    if(at EQUAL -1)
      string(APPEND faults "the built metainfo has no <${element} xml:lang=\"${lang}\">\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()

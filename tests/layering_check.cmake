cmake_minimum_required(VERSION 3.25)

# Fails when a source folder includes one of our headers from a folder that
# it may not use: includes point only downward. Run with -DSOURCE_DIR=<root>.
# tools/, tests/ and bench/ may include anything and are not read.

# Each layer and the layers below it that it may include, besides itself.
set(may_include_toolkit "")
set(may_include_ui toolkit)
set(may_include_puzzle toolkit)
set(may_include_play toolkit ui puzzle)
set(may_include_chooser toolkit ui puzzle)
set(may_include_app toolkit ui puzzle play chooser)
set(layers toolkit ui puzzle play chooser app)

set(wrong "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      # Every include names its folder from the project root.
      string(REGEX MATCH "^[^/]+/" folder "${header}")
      string(REGEX REPLACE "/$" "" folder "${folder}")
      if(NOT folder STREQUAL layer AND NOT folder IN_LIST may_include_${layer})
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        string(APPEND wrong "  ${where}: \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes against the layers (toolkit, ui, puzzle, play and chooser, app):\n${wrong}")
endif()

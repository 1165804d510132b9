# Installs the build into a fresh scratch prefix and checks the layout that
# the launcher and the desktop rely on.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P this
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${failed}")
endif()
set(expected
  games/quiltara
  lib/games/quiltara/quiltara
  # Through the links beside the program, as the game looks for them.
  lib/games/quiltara/HELP/help.htm
  lib/games/quiltara/HELP/de/help.htm
  lib/games/quiltara/puzzle/washington.jpg
  share/games/quiltara/bg.jp_
  share/games/quiltara/settings.dat
  share/applications/org.example.quiltara.desktop
  share/metainfo/org.example.quiltara.metainfo.xml
  share/man/man6/quiltara.6
)
foreach(size 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quiltara.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "${path} is missing from the installation in ${PREFIX}")
  endif()
endforeach()
foreach(folder HELP puzzle)
  file(READ_SYMLINK ${PREFIX}/lib/games/quiltara/${folder} target)
  if(IS_ABSOLUTE "${target}")
    message(FATAL_ERROR "lib/games/quiltara/${folder} links to ${target}: the installation could not move")
  endif()
endforeach()

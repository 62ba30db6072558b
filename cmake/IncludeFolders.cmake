# Include folders that show a library the source folders it may include from,
# and nothing else.
#
# The engine and the shell include their own headers as "util/x.h",
# "logging/logging.h" and "addin/x.h". The repository root on their include
# path would also show them the stand-in's private sources (host/src) and the
# tests, so each such library gets a folder of its own in the build tree that
# holds only symlinks, named like the source folders, to those folders.
function(gripnests_include_folder target scope)
  set(folder ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(source ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${source} ${folder}/${source} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${folder})
endfunction()

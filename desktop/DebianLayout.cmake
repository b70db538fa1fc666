# DebianLayout.cmake: run by `cpack -G DEB` on the staged installation, before the package is
# made, to give it the places and forms Debian's policy asks of a game's package:
# - the programs move from usr/bin to usr/games. Both folders sit right under the prefix, so
#   the ways the programs find their puzzles and the print module (../share, ../lib) hold as
#   they are. An installation with `cmake --install` keeps bin/, which is on a user's PATH.
# - manual pages are compressed with gzip at its best compression and without a time stamp.
# - programs and modules lose the compiler's .comment and .note sections, as Debian strips them.
# - lintian-overrides tells lintian which of its remarks do not apply to this package.

# Another generator (a tarball, say) packs the installation as `cmake --install` lays it.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${staged}")
  message(FATAL_ERROR "DebianLayout: no staged installation at ${staged}")
endif()

file(GLOB programs LIST_DIRECTORIES false "${staged}/bin/*")
if(programs)
  file(MAKE_DIRECTORY "${staged}/games")
  foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(RENAME "${program}" "${staged}/games/${name}")
  endforeach()
  file(REMOVE_RECURSE "${staged}/bin")
endif()

file(GLOB_RECURSE pages LIST_DIRECTORIES false "${staged}/share/man/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9 -n "${page}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "DebianLayout: gzip ${page} failed")
    endif()
  endif()
endforeach()

file(GLOB_RECURSE objects LIST_DIRECTORIES false "${staged}/games/*" "${staged}/lib/*.so")
foreach(object IN LISTS objects)
  execute_process(COMMAND "${CPACK_LEXIGRID_STRIP}" --remove-section=.comment --remove-section=.note
                          "${object}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "DebianLayout: stripping ${object} failed")
  endif()
endforeach()

file(MAKE_DIRECTORY "${staged}/share/lintian/overrides")
file(COPY_FILE "${CPACK_LEXIGRID_DESKTOP}/lintian-overrides" "${staged}/share/lintian/overrides/lexigrid")

# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS): the
# package's Depends in one list. dpkg-shlibdeps names the libraries that the
# staged binaries (CPACK_BRISOLA_BINARIES) link; CPACK_DEBIAN_PACKAGE_DEPENDS holds the packages named
# by hand, and where both name a package the hand-made entry stays, since it
# is there for a newer version than the symbols show. cpack's own shlibdeps
# step would put both side by side.
cmake_policy(VERSION 3.25)

# The installed binaries, as packaging.cmake names them (relative to the prefix).
set(binaries)
foreach(file IN LISTS CPACK_BRISOLA_BINARIES)
  set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${file}")
  if(NOT EXISTS "${staged}")
    message(FATAL_ERROR "${file} is not staged in ${CPACK_TEMPORARY_DIRECTORY}")
  endif()
  file(RELATIVE_PATH relative "${CPACK_TEMPORARY_DIRECTORY}" "${staged}")
  list(APPEND binaries "-e${relative}")
endforeach()

# dpkg-shlibdeps reads debian/control of the directory it runs in and finds
# the package's root by its DEBIAN/; both go again before the files are packed.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
file(WRITE "${stage}/debian/control" "")
file(MAKE_DIRECTORY "${stage}/DEBIAN")
execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
  WORKING_DIRECTORY "${stage}" OUTPUT_VARIABLE substvars ERROR_VARIABLE warnings RESULT_VARIABLE status)
file(REMOVE_RECURSE "${stage}/debian" "${stage}/DEBIAN")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${warnings}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" _ "${substvars}")
string(REPLACE ", " ";" linked "${CMAKE_MATCH_1}")

string(REPLACE ", " ";" named "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
set(named_packages)
foreach(entry IN LISTS named)
  string(REGEX MATCH "^[^ ]+" package "${entry}")
  list(APPEND named_packages "${package}")
endforeach()
set(depends)
foreach(entry IN LISTS linked)
  string(REGEX MATCH "^[^ ]+" package "${entry}")
  if(NOT package IN_LIST named_packages)
    list(APPEND depends "${entry}")
  endif()
endforeach()
list(APPEND depends ${named})
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")

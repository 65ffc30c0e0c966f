# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The weather code outside the program: its pure rules, which the program's
# panel and the weather library both use, and the weather library itself,
# the HTTPS client and its decoding. The program links no libcurl: it opens
# the library, by its absolute path, when it builds its first weather panel,
# so that only who asks for the weather loads libcurl and the two dozen
# libraries it draws in. Tests and the fuzzer link the library.
include(GNUInstallDirs)

add_library(brisola_weather_rules STATIC ${CMAKE_SOURCE_DIR}/src/weather_rules.cpp
  ${CMAKE_SOURCE_DIR}/src/weather_rules.h)
target_include_directories(brisola_weather_rules PUBLIC ${CMAKE_SOURCE_DIR}/src)
# Hidden in the library, which shows its two entries alone.
set_target_properties(brisola_weather_rules PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
brisola_harden(brisola_weather_rules)

# Beside the program in the build tree, as the program looks for it there.
add_library(brisola_weather SHARED ${CMAKE_SOURCE_DIR}/src/weather_library.cpp
  ${CMAKE_SOURCE_DIR}/src/weather_library.h)
set_target_properties(brisola_weather PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${BRISOLA_RUNTIME_DIR}
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  AUTOMOC OFF)
target_include_directories(brisola_weather PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(brisola_weather PRIVATE brisola_weather_rules CURL::libcurl nlohmann_json::nlohmann_json)
brisola_harden(brisola_weather)

# Installed in a private directory, which the program names from bin/: not
# on the loader's path, so the package needs no ldconfig. GNUInstallDirs
# gives the multiarch directory only for the prefix /usr; cpack stages under
# another prefix, so it is named here.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(BRISOLA_WEATHER_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/brisola)
else()
  set(BRISOLA_WEATHER_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/brisola)
endif()
file(RELATIVE_PATH BRISOLA_WEATHER_DIR_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${BRISOLA_WEATHER_INSTALL_DIR})
brisola_install_binary(brisola_weather ${BRISOLA_WEATHER_INSTALL_DIR})

target_link_libraries(brisola_core PUBLIC brisola_weather_rules)
target_compile_definitions(brisola_core PRIVATE
  BRISOLA_WEATHER_LIBRARY="$<TARGET_FILE_NAME:brisola_weather>"
  BRISOLA_WEATHER_LIBRARY_DIR="${BRISOLA_WEATHER_DIR_FROM_BIN}")
# Whatever builds the program builds the library it opens.
add_dependencies(brisola_core brisola_weather)

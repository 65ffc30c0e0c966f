# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The weather client reads sunrise and sunset in the computer's zone: run it
# once more in a zone without and once in a zone with summer time.
foreach(zone UTC Europe/Berlin)
  string(REPLACE "/" "_" suffix ${zone})
  add_test(NAME test_weather_client_tz_${suffix} COMMAND test_weather_client)
  set_tests_properties(test_weather_client_tz_${suffix} PROPERTIES
    ENVIRONMENT "${BRISOLA_TEST_ENVIRONMENT};TZ=${zone}"
    ENVIRONMENT_MODIFICATION "${BRISOLA_TEST_ENVIRONMENT_MODIFICATION}"
    FIXTURES_REQUIRED test_home
    TIMEOUT ${BRISOLA_TEST_TIMEOUT_S})
endforeach()

# The tip panel's appeal shrinks where a user's text resolution would cut it
# off; at the program's own 72 dpi it never needs to.
add_test(NAME test_info_panels_dpi_96 COMMAND test_info_panels tipButtonLabelsHaveTwoLines)
set_tests_properties(test_info_panels_dpi_96 PROPERTIES
  ENVIRONMENT "${BRISOLA_TEST_ENVIRONMENT};QT_FONT_DPI=96"
  ENVIRONMENT_MODIFICATION "${BRISOLA_TEST_ENVIRONMENT_MODIFICATION}"
  FIXTURES_REQUIRED test_home
  TIMEOUT ${BRISOLA_TEST_TIMEOUT_S})

# The Debian package: cpack, dpkg-shlibdeps and lintian take their time, so
# it is built in a run of its own under the label "package"; scripts/test
# runs every label, ctest -LE package leaves this one out. Where the program
# is fortified, lintian is to find nothing at all, not even a note.
target_compile_definitions(test_packaging PRIVATE BRISOLA_FORTIFIED_BUILD=${BRISOLA_FORTIFIED_BUILD})
add_test(NAME test_packaging_debian COMMAND test_packaging debianPackage)
set_tests_properties(test_packaging_debian PROPERTIES
  ENVIRONMENT "${BRISOLA_TEST_ENVIRONMENT};BRISOLA_TEST_DEBIAN_PACKAGE=1"
  ENVIRONMENT_MODIFICATION "${BRISOLA_TEST_ENVIRONMENT_MODIFICATION}"
  FIXTURES_REQUIRED test_home
  TIMEOUT ${BRISOLA_TEST_TIMEOUT_S}
  LABELS package)

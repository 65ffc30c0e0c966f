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

# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The addresses the info panels open. Packagers may point them elsewhere
# without touching the code: cmake -DBRISOLA_URL_WEBSITE=...
set(BRISOLA_URL_SUPPORT_MAIL "mailto:support@brisola-app.de?subject=Brisola%20Bug%20Report" CACHE STRING "Support mail address (mailto:)")
set(BRISOLA_URL_WEBSITE "https://www.brisola-app.de/" CACHE STRING "The program's web site")
set(BRISOLA_URL_TWITTER "https://twitter.com/brisola_app" CACHE STRING "The program's Twitter page")
set(BRISOLA_URL_OTHER_APPS "https://www.brisola-app.de/apps/" CACHE STRING "The maker's page listing other apps")
set(BRISOLA_URL_APPLE_APP "https://apps.apple.com/de/app/brisola/id1600000000" CACHE STRING "App Store page of the Apple edition")
set(BRISOLA_URL_TIP "https://ko-fi.com/brisola" CACHE STRING "The maker's tip page")
configure_file(${CMAKE_SOURCE_DIR}/src/links_config.h.in ${CMAKE_BINARY_DIR}/generated/links_config.h @ONLY)

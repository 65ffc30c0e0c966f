# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's identity and addresses, in one generated header
# (brisola_config.h), all made from two source values: the version of the
# project() call and the maker's Internet domain below.
#
# From the domain brisola-app.de:
#   reverse domain      de.brisola-app                    its labels in reverse order
#   application id      de.brisola-app.brisola.2022.08.0  reverse domain, product, version: the
#                                                         Windows shell's application identity
#   desktop id          de.brisola_app.brisola            reverse domain and product, each "-" as
#                                                         "_": the freedesktop application id,
#                                                         whose elements may not hold a hyphen;
#                                                         it names the desktop entry, the
#                                                         metainfo, the icon and the running program
#   addresses           https://www.brisola-app.de/ ...   the defaults of the link addresses
set(BRISOLA_MAKER_DOMAIN brisola-app.de CACHE STRING "The maker's Internet domain")

string(REPLACE "." ";" labels ${BRISOLA_MAKER_DOMAIN})
list(REVERSE labels)
list(JOIN labels "." BRISOLA_REVERSE_DOMAIN)
set(BRISOLA_APPLICATION_ID ${BRISOLA_REVERSE_DOMAIN}.${PROJECT_NAME}.${PROJECT_VERSION})
string(REPLACE "-" "_" BRISOLA_DESKTOP_ID ${BRISOLA_REVERSE_DOMAIN}.${PROJECT_NAME})

# The addresses the info panels open. Packagers may point them elsewhere
# without touching the code: cmake -DBRISOLA_URL_WEBSITE=...
set(BRISOLA_URL_SUPPORT_MAIL "mailto:support@${BRISOLA_MAKER_DOMAIN}?subject=Brisola%20Bug%20Report"
  CACHE STRING "Support mail address (mailto:)")
set(BRISOLA_URL_WEBSITE "https://www.${BRISOLA_MAKER_DOMAIN}/" CACHE STRING "The program's web site")
set(BRISOLA_URL_TWITTER "https://twitter.com/brisola_app" CACHE STRING "The program's Twitter page")
set(BRISOLA_URL_OTHER_APPS "https://www.${BRISOLA_MAKER_DOMAIN}/apps/" CACHE STRING "The maker's page listing other apps")
set(BRISOLA_URL_APPLE_APP "https://apps.apple.com/de/app/brisola/id1600000000"
  CACHE STRING "App Store page of the Apple edition")
set(BRISOLA_URL_TIP "https://ko-fi.com/brisola" CACHE STRING "The maker's tip page")

set(BRISOLA_CONFIG_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/brisola_config.h.in ${BRISOLA_CONFIG_DIR}/brisola_config.h @ONLY)

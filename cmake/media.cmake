# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every SVG under media/ to a PNG at the same relative path beside the
# program, at its own size and at twice that size (name@2x.png) for dense screens.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE BRISOLA_MEDIA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/media/*.svg)
set(BRISOLA_MEDIA_OUTPUTS)
foreach(svg IN LISTS BRISOLA_MEDIA_SOURCES)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" "" stem ${rel})
  set(png ${BRISOLA_RUNTIME_DIR}/${stem}.png)
  set(png2x ${BRISOLA_RUNTIME_DIR}/${stem}@2x.png)
  add_custom_command(
    OUTPUT ${png} ${png2x}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/render_svg ${RSVG_CONVERT} ${svg} ${png} 1
    COMMAND ${CMAKE_SOURCE_DIR}/tools/render_svg ${RSVG_CONVERT} ${svg} ${png2x} 2
    DEPENDS ${svg} ${CMAKE_SOURCE_DIR}/tools/render_svg
    COMMENT "Rendering ${rel}"
    VERBATIM)
  list(APPEND BRISOLA_MEDIA_OUTPUTS ${png} ${png2x})
endforeach()

set(BRISOLA_WINDOW_ICON ${BRISOLA_RUNTIME_DIR}/media/icon.ico)
add_custom_command(
  OUTPUT ${BRISOLA_WINDOW_ICON}
  COMMAND make_icon ${BRISOLA_RUNTIME_DIR}/media/icon.png ${BRISOLA_WINDOW_ICON}
  DEPENDS make_icon ${BRISOLA_RUNTIME_DIR}/media/icon.png
  COMMENT "Making media/icon.ico"
  VERBATIM)

add_custom_target(media ALL DEPENDS ${BRISOLA_MEDIA_OUTPUTS} ${BRISOLA_WINDOW_ICON})

# One picture of all pictures, to look at the art at a glance.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/contact_sheet.png
  COMMAND contact_sheet ${BRISOLA_RUNTIME_DIR}/media ${CMAKE_BINARY_DIR}/contact_sheet.png
  DEPENDS contact_sheet media ${BRISOLA_MEDIA_OUTPUTS}
  COMMENT "Making the contact sheet"
  VERBATIM)
add_custom_target(contact_sheet_png ALL DEPENDS ${CMAKE_BINARY_DIR}/contact_sheet.png)

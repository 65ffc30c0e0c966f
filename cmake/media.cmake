# SPDX-FileCopyrightText: 2026 The Brisola developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of media/ (media/NAME.svg, named below without
# ".svg") to a PNG at the same relative path beside the program, at its own
# size and at twice that size (NAME@2x.png) for dense screens. A drawing not
# named here is not rendered; test_media_files says which.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(BRISOLA_PICTURES
  # media/
  icon
  # media/Extras/
  Extras/app Extras/deviceCloud Extras/globe Extras/mail Extras/message
  # media/MenuIcons/
  MenuIcons/engine_icon MenuIcons/gear_icon MenuIcons/gift_icon MenuIcons/quiz_icon
  MenuIcons/sail_icon MenuIcons/weather_icon
  # media/OtherIcons/
  OtherIcons/back_icon OtherIcons/backe_icon OtherIcons/forward_icon OtherIcons/forwarde_icon
  # media/OtherIcons/Engine/
  OtherIcons/Engine/bolt_icon OtherIcons/Engine/bolt_icon_active OtherIcons/Engine/bridge_icon
  OtherIcons/Engine/bridge_icon_active OtherIcons/Engine/nosign_icon
  OtherIcons/Engine/nosign_icon_active OtherIcons/Engine/square_icon
  OtherIcons/Engine/square_icon_active
  # media/OtherIcons/Sail/
  OtherIcons/Sail/lightt_icon OtherIcons/Sail/lightt_icon_active OtherIcons/Sail/man_icon
  OtherIcons/Sail/man_icon_active OtherIcons/Sail/rule_icon OtherIcons/Sail/rule_icon_active
  OtherIcons/Sail/rules_icon OtherIcons/Sail/rules_icon_active OtherIcons/Sail/wind_icon
  OtherIcons/Sail/wind_icon_active
  # media/Quiz/
  Quiz/number_1 Quiz/number_1_active Quiz/number_2 Quiz/number_2_active Quiz/number_3
  Quiz/number_3_active Quiz/number_4 Quiz/number_4_active Quiz/quizRestart
  # media/Seenot/
  Seenot/seenot Seenot/seenotBanner Seenot/tea
  # media/UnterMotor/Ausweichen/
  UnterMotor/Ausweichen/boat1 UnterMotor/Ausweichen/boat2 UnterMotor/Ausweichen/boat3
  # media/UnterMotor/Berufsschiffe/
  UnterMotor/Berufsschiffe/ship1 UnterMotor/Berufsschiffe/ship10 UnterMotor/Berufsschiffe/ship2
  UnterMotor/Berufsschiffe/ship3 UnterMotor/Berufsschiffe/ship4 UnterMotor/Berufsschiffe/ship5
  UnterMotor/Berufsschiffe/ship6 UnterMotor/Berufsschiffe/ship7 UnterMotor/Berufsschiffe/ship8
  UnterMotor/Berufsschiffe/ship9
  # media/UnterMotor/Bruecke/
  UnterMotor/Bruecke/bridge1 UnterMotor/Bruecke/bridge2 UnterMotor/Bruecke/bridge3
  UnterMotor/Bruecke/bridge4 UnterMotor/Bruecke/bridge5
  # media/UnterMotor/Schleusen/
  UnterMotor/Schleusen/seas1 UnterMotor/Schleusen/seas2 UnterMotor/Schleusen/seas3
  # media/UnterMotor/TagNacht/
  UnterMotor/TagNacht/sign1 UnterMotor/TagNacht/sign10 UnterMotor/TagNacht/sign11
  UnterMotor/TagNacht/sign2 UnterMotor/TagNacht/sign3 UnterMotor/TagNacht/sign4
  UnterMotor/TagNacht/sign5 UnterMotor/TagNacht/sign6 UnterMotor/TagNacht/sign7
  UnterMotor/TagNacht/sign8 UnterMotor/TagNacht/sign9
  # media/UnterSegel/Achtung/
  UnterSegel/Achtung/w001 UnterSegel/Achtung/w002 UnterSegel/Achtung/w003 UnterSegel/Achtung/w004
  UnterSegel/Achtung/w005 UnterSegel/Achtung/w006 UnterSegel/Achtung/w007 UnterSegel/Achtung/w008
  UnterSegel/Achtung/w009 UnterSegel/Achtung/w010 UnterSegel/Achtung/w011 UnterSegel/Achtung/w012
  UnterSegel/Achtung/w013 UnterSegel/Achtung/w014 UnterSegel/Achtung/w015
  # media/UnterSegel/Ausweichen/
  UnterSegel/Ausweichen/rule1 UnterSegel/Ausweichen/rule2 UnterSegel/Ausweichen/rule3
  UnterSegel/Ausweichen/rule4
  # media/UnterSegel/Manoever/
  UnterSegel/Manoever/command1 UnterSegel/Manoever/command2 UnterSegel/Manoever/command3
  UnterSegel/Manoever/command4 UnterSegel/Manoever/command5 UnterSegel/Manoever/command6
  # media/UnterSegel/Positionslichter/
  UnterSegel/Positionslichter/light1 UnterSegel/Positionslichter/light2
  UnterSegel/Positionslichter/light3
  # media/UnterSegel/Wind/
  UnterSegel/Wind/amWind UnterSegel/Wind/halbWind UnterSegel/Wind/imWind UnterSegel/Wind/raumWind
  UnterSegel/Wind/vormWind
  # media/Wetter/
  Wetter/cloud.bolt.rain.fill Wetter/cloud.drizzle.fill Wetter/cloud.fill Wetter/cloud.fog.fill
  Wetter/cloud.moon.fill Wetter/cloud.rain.fill Wetter/cloud.snow.fill Wetter/cloud.sun.fill
  Wetter/compass Wetter/moon.fill Wetter/pressure Wetter/sun.max.fill Wetter/sunrise.fill
  Wetter/sunset.fill Wetter/wind
)

set(BRISOLA_MEDIA_OUTPUTS)
foreach(picture IN LISTS BRISOLA_PICTURES)
  set(svg ${PROJECT_SOURCE_DIR}/media/${picture}.svg)
  set(png ${BRISOLA_RUNTIME_DIR}/media/${picture}.png)
  set(png2x ${BRISOLA_RUNTIME_DIR}/media/${picture}@2x.png)
  add_custom_command(
    OUTPUT ${png} ${png2x}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/render_svg ${RSVG_CONVERT} ${svg} ${png} 1
    COMMAND ${PROJECT_SOURCE_DIR}/tools/render_svg ${RSVG_CONVERT} ${svg} ${png2x} 2
    DEPENDS ${svg} ${PROJECT_SOURCE_DIR}/tools/render_svg
    COMMENT "Rendering media/${picture}.svg"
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
  OUTPUT ${PROJECT_BINARY_DIR}/contact_sheet.png
  COMMAND contact_sheet ${BRISOLA_RUNTIME_DIR}/media ${PROJECT_BINARY_DIR}/contact_sheet.png
  DEPENDS contact_sheet media ${BRISOLA_MEDIA_OUTPUTS}
  COMMENT "Making the contact sheet"
  VERBATIM)
add_custom_target(contact_sheet_png ALL DEPENDS ${PROJECT_BINARY_DIR}/contact_sheet.png)

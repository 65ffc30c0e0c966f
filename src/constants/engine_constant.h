// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Motor learning cards: picture, headline and description of each card, topic by topic.
namespace engine {
// clang-format off
inline constexpr const char* itemOneImage[] = {
    "./media/UnterMotor/Ausweichen/boat1.png",
    "./media/UnterMotor/Ausweichen/boat2.png",
    "./media/UnterMotor/Ausweichen/boat3.png",
};
inline constexpr const char* itemOneTitle[] = {
    "Ausweichregel",
    "Ausweichregel",
    "Ausweichregel",
};
inline constexpr const char* itemOneDescribe[] = {
    "Rechts vor Links! Boot A weicht aus!",
    "Beide nach Steuerbord!",
    "Segel vor Motor! Boot A weicht aus!",
};
inline constexpr const char* itemTwoImage[] = {
    "./media/UnterMotor/Berufsschiffe/ship1.png",
    "./media/UnterMotor/Berufsschiffe/ship2.png",
    "./media/UnterMotor/Berufsschiffe/ship3.png",
    "./media/UnterMotor/Berufsschiffe/ship4.png",
    "./media/UnterMotor/Berufsschiffe/ship5.png",
    "./media/UnterMotor/Berufsschiffe/ship6.png",
    "./media/UnterMotor/Berufsschiffe/ship7.png",
    "./media/UnterMotor/Berufsschiffe/ship8.png",
    "./media/UnterMotor/Berufsschiffe/ship9.png",
    "./media/UnterMotor/Berufsschiffe/ship10.png",
};
inline constexpr const char* itemTwoTitle[] = {
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
    "Berufsschiffe (nachts)",
};
inline constexpr const char* itemTwoDescribe[] = {
    "A- Schiff bis 110 m Länge (Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß)",
    "A- Schiff über 110 m Länge (2xTopplichter-weiß, Seitenlichter-rot/grün, Hecklicht-weiß)",
    "A- Schleppverband (2x Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-gelb) (Rundumlicht-weiß, über 110 m 2x, Letzter Hecklicht-weiß)",
    "A- Schubverband (3x Topplicht-weiß im Dreieck, je Leichter Topplicht-weiß, Seitenlichter-rot/grün, 3x Hecklicht-weiß)",
    "A- Schiff mit bestimmten entzündbaren Stoffen (Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß, 1x Rundumlicht-blau)",
    "A- Gesundheitsschädliche Stoffe (Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß, 2x Rundumlicht-blau)",
    "A- Schiff mit explosiven Stoffen (Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß, 3x Rundumlicht-blau)",
    "A- Nicht frei fahrende Fähre, Ketten- Seil- Gierfähren (Rundumlicht-weiß, Rundumlicht-grün)",
    "A- Frei fahrende Fähre (Rundumlicht-grün über Rundumlicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß)",
    "A- Polizei, Feuerwehr, Zoll, Bundespolizei, Wasserrettung (Topplicht-weiß, Seitenlichter-rot/grün, Hecklicht-weiß, Funkellicht-blau)",
};
inline constexpr const char* itemThreeImage[] = {
    "./media/UnterMotor/TagNacht/sign1.png",
    "./media/UnterMotor/TagNacht/sign2.png",
    "./media/UnterMotor/TagNacht/sign3.png",
    "./media/UnterMotor/TagNacht/sign4.png",
    "./media/UnterMotor/TagNacht/sign5.png",
    "./media/UnterMotor/TagNacht/sign6.png",
    "./media/UnterMotor/TagNacht/sign7.png",
    "./media/UnterMotor/TagNacht/sign8.png",
    "./media/UnterMotor/TagNacht/sign9.png",
    "./media/UnterMotor/TagNacht/sign10.png",
    "./media/UnterMotor/TagNacht/sign11.png",
};
inline constexpr const char* itemThreeTitle[] = {
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
    "Tag- & Nachtsignale",
};
inline constexpr const char* itemThreeDescribe[] = {
    "A- Begegnen Steuerbord an Steuerbord, nur Berufsschiffe (hellblaue Tafel mit weißem Rand und Funkellicht-weiß an Steuerbord)",
    "A- Stillliegendes Fahrzeug (Rundumlicht-weiß zur Fahrwasserseite) B- Vorrang, z. B. an Schleusen (roter Wimpel)",
    "A- Anker kann die Schifffahrt gefährden (2x Rundumlicht-weiß übereinander) B- Tags (gelber Döpper am Anker, ggf. mit Radarreflektor)",
    "Schwimmendes Gerät, gesperrte Seite A- Nachts (Rundumlicht-rot) B- Tags (rot-weiß-rote Tafel oder roter Ball)",
    "Schwimmendes Gerät, beide Seiten frei A- Nachts (2x Rundumlicht-grün) B- Tags (grün-weiß-grüne Tafeln oder grüne Doppelkegel)",
    "Schutz vor Sog und Wellenschlag, gesperrte Seite A- Nachts (Rundumlicht-rot) B- Tags (rote Flagge)",
    "Durchfahrt an beiden Seiten frei A- Nachts (rote Rundumlichter über weißen Rundumlichtern) B- Tags (rot-weiße Flaggen)",
    "Schwimmkörper, Sog/Wellenschlag vermeiden A- Nachts (Rundumlicht-rot 1 m über -weiß) B- Tags (rot-weiße Flagge oder Tafel)",
    "Stillliegender Fischer mit Netzen oder Auslegern A- Nachts (Rundumlichter-weiß) B- Tags (gelbe Döpper an den Netzen)",
    "Manövrierunfähig, bei Kollisionsgefahr A- Nachts (rotes Licht hin und her, 4x kurz) B- Tags (rote Flagge im Halbkreis schwenken)",
    "Notzeichen A- Tags (Flagge im Kreis schwenken) B- Nachts (Licht im Kreis schwenken) C- Taucherarbeit (Flagge A, nachts beleuchtet)",
};
inline constexpr const char* itemFourImage[] = {
    "./media/UnterMotor/Bruecke/bridge1.png",
    "./media/UnterMotor/Bruecke/bridge2.png",
    "./media/UnterMotor/Bruecke/bridge3.png",
    "./media/UnterMotor/Bruecke/bridge4.png",
    "./media/UnterMotor/Bruecke/bridge5.png",
};
inline constexpr const char* itemFourTitle[] = {
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
    "Brücken/Wehre",
};
inline constexpr const char* itemFourDescribe[] = {
    "Durchfahrt Verboten!",
    "Durchfahrt Frei!",
    "A- Rot-weiß-rot: verboten | 2 gelbe Rauten: empfohlen, kein Gegenverkehr B- 1 gelbe Raute: empfohlen, mit Gegenverkehr",
    "A- Durchfahrt zwischen den grünen Markierungen empfohlen B- Durchfahrt außerhalb der weißen Markierungen verboten",
    "Hub-/Drehbrücken (1) Gesperrt, vorerst zu (2) Gesperrt (3) Frei, wenn hoch genug (4) Wie (3), bleibt zu (5) Gesperrt, öffnet (6) Frei",
};
inline constexpr const char* itemFiveImage[] = {
    "./media/UnterMotor/Schleusen/seas1.png",
    "./media/UnterMotor/Schleusen/seas2.png",
    "./media/UnterMotor/Schleusen/seas3.png",
};
inline constexpr const char* itemFiveTitle[] = {
    "Schleusen",
    "Schleusen",
    "Schleusen",
};
inline constexpr const char* itemFiveDescribe[] = {
    "Einfahrt: (1) Verboten, außer Betrieb (2) Verboten, geschlossen (3) Verboten, wird vorbereitet (4) Frei (5) Verboten, Öffnung folgt",
    "(1) Ausfahrt verboten (2) Ausfahrt erlaubt",
    "Zwei Kammern (1) Rechts blinkt: rechte Kammer (2) Links blinkt: linke Kammer (3) Beide unterbrochen: warten (4) Beide blinken: beide frei",
};
// clang-format on
}  // namespace engine

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_part.h"

#include "engine_five.h"
#include "engine_four.h"
#include "engine_one.h"
#include "engine_three.h"
#include "engine_two.h"

namespace {

// The rules tab shares the wind icons of the sail section.
constexpr TabEntry kEngineTabs[] = {
    {"Regeln", 10, "media/OtherIcons/Sail/wind_icon.png", "media/OtherIcons/Sail/wind_icon_active.png"},
    {"Schiffe", 110, "media/OtherIcons/Engine/bolt_icon.png", "media/OtherIcons/Engine/bolt_icon_active.png"},
    {"Signale", 216, "media/OtherIcons/Engine/nosign_icon.png", "media/OtherIcons/Engine/nosign_icon_active.png"},
    {"Brücken", 325, "media/OtherIcons/Engine/bridge_icon.png", "media/OtherIcons/Engine/bridge_icon_active.png"},
    {"Schleusen", 435, "media/OtherIcons/Engine/square_icon.png", "media/OtherIcons/Engine/square_icon_active.png"},
};

}  // namespace

// Framed in the sail section's colour, not in the motor button's #FF3B30.
EnginePart::EnginePart(QWidget* parent)
    : TabSection(parent, u"#EB3B5A", kEngineTabs),
      button_rule(tab(0)),
      button_ships(tab(1)),
      button_signs(tab(2)),
      button_bridge(tab(3)),
      button_bet(tab(4))
{
    // The handlers stand in the order of kEngineTabs, and each opens the index of its own place:
    // handle_schleuse comes last and opens 4. A tab that moves has to move in the table, in the
    // button initialisers, here and in its handler.
    connect_tabs<EnginePart>({&EnginePart::handle_rules, &EnginePart::handle_ships, &EnginePart::handle_signs,
                              &EnginePart::handle_bridge, &EnginePart::handle_schleuse});
    // The rules cards are placed directly, so the section has content before any click and no
    // click message is given for it.
    place_inner(new EngineOne(this));
}

// The index and the viewer type have to agree: tab 0 goes with EngineOne, which reads
// engine::topics[0].
void EnginePart::handle_rules() { open_tab<EngineOne>(0, "Button Rules Clicked!"); }
void EnginePart::handle_ships() { open_tab<EngineTwo>(1, "Button Ships Clicked!"); }
void EnginePart::handle_signs() { open_tab<EngineThree>(2, "Button Signs Clicked!"); }
void EnginePart::handle_bridge() { open_tab<EngineFour>(3, "Button Bridge Clicked!"); }
// Its button is the member button_bet, taken from tab(4).
void EnginePart::handle_schleuse() { open_tab<EngineFive>(4, "Button Schleuse Clicked!"); }

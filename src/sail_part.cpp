// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_part.h"

#include "sail_five.h"
#include "sail_four.h"
#include "sail_one.h"
#include "sail_three.h"
#include "sail_two.h"

namespace {

// A row's position is its tab index: the button members, the handler list and the numbers given to
// open_tab all count on this order. TabSection keeps only a span over the rows, so the array needs
// static storage.
constexpr TabEntry kSailTabs[] = {
    {"Wind", 10, "media/OtherIcons/Sail/wind_icon.png", "media/OtherIcons/Sail/wind_icon_active.png"},
    {"Manöver", 118, "media/OtherIcons/Sail/man_icon.png", "media/OtherIcons/Sail/man_icon_active.png"},
    {"Regeln", 230, "media/OtherIcons/Sail/rules_icon.png", "media/OtherIcons/Sail/rules_icon_active.png"},
    {"Lichter", 335, "media/OtherIcons/Sail/lightt_icon.png", "media/OtherIcons/Sail/lightt_icon_active.png"},
    {"Gebote", 440, "media/OtherIcons/Sail/rule_icon.png", "media/OtherIcons/Sail/rule_icon_active.png"},
};

}  // namespace

SailPart::SailPart(QWidget* parent)
    : TabSection(parent, u"#EB3B5A", kSailTabs),
      button_wind(tab(0)),
      button_man(tab(1)),
      button_rules(tab(2)),
      button_light(tab(3)),
      button_attent(tab(4))
{
    // Handlers are matched to tabs by position alone, so this list must follow the order of
    // kSailTabs.
    connect_tabs<SailPart>({&SailPart::handle_wind, &SailPart::handle_manoever, &SailPart::handle_rules,
                            &SailPart::handle_lights, &SailPart::handle_attention});
    // The base constructor has already marked tab 0 active, so the first view has to be the one
    // that handle_wind opens.
    place_inner(new SailOne(this));
}

void SailPart::handle_wind() { open_tab<SailOne>(0, "Button Wind Clicked!"); }
void SailPart::handle_manoever() { open_tab<SailTwo>(1, "Button Manoever Clicked!"); }
void SailPart::handle_rules() { open_tab<SailThree>(2, "Button Rules Clicked!"); }
void SailPart::handle_lights() { open_tab<SailFour>(3, "Button Lights Clicked!"); }
void SailPart::handle_attention() { open_tab<SailFive>(4, "Button Gebote Clicked!"); }

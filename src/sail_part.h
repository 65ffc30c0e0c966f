// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab_section.h"

// The sail section: five topic tabs over the card viewer of the active topic.
class SailPart : public TabSection {
    Q_OBJECT
public:
    explicit SailPart(QWidget* parent);

public slots:
    void handle_wind();
    void handle_manoever();
    void handle_rules();
    void handle_lights();
    void handle_attention();

private:
    QPushButton* button_wind;
    QPushButton* button_man;
    QPushButton* button_rules;
    QPushButton* button_light;
    QPushButton* button_attent;
};

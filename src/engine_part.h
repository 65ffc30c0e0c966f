// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab_section.h"

// The motor section: five topic tabs over the card viewer of the active topic.
class EnginePart : public TabSection {
    Q_OBJECT
public:
    explicit EnginePart(QWidget* parent);

public slots:
    void handle_rules();
    void handle_ships();
    void handle_signs();
    void handle_bridge();
    void handle_schleuse();

private:
    QPushButton* button_rule;
    QPushButton* button_ships;
    QPushButton* button_signs;
    QPushButton* button_bridge;
    QPushButton* button_bet;
};

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panel.h"

#include <QLabel>
#include <QPushButton>

// The settings panel: five links to the program's pages and its version.
class SettingPart : public Panel {
    Q_OBJECT
public:
    explicit SettingPart(QWidget* parent);

public slots:
    void bug_report();
    void brisola_web();
    void brisola_twitter();
    void other_apps();
    void brisola_apple();

private:
    QPushButton* button_bug_report;
    QPushButton* button_brisola_web;
    QPushButton* button_brisola_twitter;
    QPushButton* button_other_apps;
    QPushButton* button_apple_brisola;
    QLabel* label_version;
};

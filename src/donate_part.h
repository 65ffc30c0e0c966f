// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panel.h"

#include <QLabel>
#include <QPushButton>

// The tip panel: an appeal, a tip link and a link to the rescue service.
class DonatePart : public Panel {
    Q_OBJECT
public:
    explicit DonatePart(QWidget* parent);

public slots:
    void donate_me();
    void donate_seenot();

private:
    QLabel* label_image;
    QPushButton* donate_me_button;
    QPushButton* donate_seenot_button;
    QLabel* label_text;
};

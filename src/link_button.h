// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QRect>
#include <QSize>

// The look of the info panels' link buttons: a rounded fill without border,
// icon and label on the left, a faint teal under the pointer.
struct LinkButtonLook {
    int pointSize;
    QSize iconSize;
    int padding;
    const char* fill;
};

QPushButton* make_link_button(QWidget* parent, const char* label, QRect rect, const char* icon,
                              const LinkButtonLook& look);

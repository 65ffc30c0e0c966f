// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link_button.h"

#include "media.h"
#include "spoken.h"

QPushButton* make_link_button(QWidget* parent, const char* label, QRect rect, const char* icon,
                              const LinkButtonLook& look)
{
    auto* button = new QPushButton(parent);
    spoken::set_button_text(button, QString::fromUtf8(label));
    // The style text below sets no font, so the size comes from here.
    button->setFont(QFont("Arial", look.pointSize));
    button->setGeometry(rect);
    button->setIcon(media::icon(icon));
    button->setIconSize(look.iconSize);
    // The padding fills %1 and the colour %2, so the arg calls keep this order. Under the pointer
    // the translucent teal replaces the fill instead of lying over it, and what is behind the
    // button shows through.
    button->setStyleSheet(QStringLiteral("QPushButton { padding: %1px; border-radius: 8px; background: %2; "
                                         "text-align: left; border: none; } "
                                         "QPushButton:hover { background-color: rgba(27, 109, 123, 0.1); }")
                              .arg(look.padding)
                              .arg(QLatin1String(look.fill)));
    return button;
}

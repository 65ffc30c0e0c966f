// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken.h"

#include <QAbstractButton>

namespace spoken {

QString words(const QString& visible_text) { return visible_text.simplified(); }

void set_button_text(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    button->setAccessibleName(words(text));
}

}  // namespace spoken

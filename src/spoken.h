// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAbstractButton;

// What a screen reader says for the texts the screens show.
namespace spoken {

// A visible text as it is spoken: its words alone, without the blanks and
// line breaks that only place it on the screen.
QString words(const QString& visible_text);

// Gives a button its visible text and those words as its name.
void set_button_text(QAbstractButton* button, const QString& text);

}  // namespace spoken

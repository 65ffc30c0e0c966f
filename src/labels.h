// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QRect>

#include <QString>

#include <functional>

// A plain-text label of a screen, found by its member name; without a style
// of its own it takes the styles of the widgets around it.
QLabel* make_label(QWidget* parent, const char* name, QRect rect, const QString& style = {});

// Shows text in the label at the largest point size, from `largest` down to
// 8, at which it shows whole in the label's box: on one line, or wrapped
// where the label wraps. A text may not be lost where a fixed size would cut
// it off. style_at gives the label's style text for a point size; the label
// comes with the style of the largest.
void show_fitted(QLabel* label, const QString& text, int largest, const std::function<QString(int)>& style_at);

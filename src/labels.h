// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QRect>

#include <QString>

// A plain-text label of a screen, found by its member name; without a style
// of its own it takes the styles of the widgets around it.
QLabel* make_label(QWidget* parent, const char* name, QRect rect, const QString& style = {});

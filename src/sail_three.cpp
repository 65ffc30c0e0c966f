// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_three.h"

#include "topics.h"

SailThree::SailThree(QWidget* parent) : CardViewer(parent, sail::topics[2], kSailArrows, QRect(110, 240, 300, 20)) {}

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_four.h"

#include "topics.h"

SailFour::SailFour(QWidget* parent) : CardViewer(parent, sail::topics[3], kSailArrows) {}

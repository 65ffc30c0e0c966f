// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_two.h"

#include "topics.h"

SailTwo::SailTwo(QWidget* parent) : CardViewer(parent, sail::topics[1], kSailArrows) {}

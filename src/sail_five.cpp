// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_five.h"

#include "topics.h"

SailFive::SailFive(QWidget* parent) : CardViewer(parent, sail::topics[4], kSailArrows) {}

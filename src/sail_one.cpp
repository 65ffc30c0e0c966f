// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sail_one.h"

#include "topics.h"

SailOne::SailOne(QWidget* parent) : CardViewer(parent, sail::topics[0], kSailArrows) {}

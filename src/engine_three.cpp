// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_three.h"

#include "topics.h"

EngineThree::EngineThree(QWidget* parent) : CardViewer(parent, engine::topics[2], kEngineArrows) {}

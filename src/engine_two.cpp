// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_two.h"

#include "topics.h"

EngineTwo::EngineTwo(QWidget* parent) : CardViewer(parent, engine::topics[1], kEngineArrows) {}

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_one.h"

#include "topics.h"

EngineOne::EngineOne(QWidget* parent) : CardViewer(parent, engine::topics[0], kEngineArrows) {}

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_five.h"

#include "topics.h"

EngineFive::EngineFive(QWidget* parent) : CardViewer(parent, engine::topics[4], kEngineArrows) {}

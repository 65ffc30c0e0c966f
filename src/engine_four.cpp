// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_four.h"

#include "topics.h"

EngineFour::EngineFour(QWidget* parent) : CardViewer(parent, engine::topics[3], kEngineArrows) {}

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "links.h"

#include <QDesktopServices>
#include <QUrl>

namespace links {

void open(const char* address) { QDesktopServices::openUrl(QUrl(QString::fromUtf8(address))); }

}  // namespace links

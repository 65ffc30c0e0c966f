// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "links.h"

#include "console.h"

#include <QDesktopServices>
#include <QUrl>

namespace links {

void follow(std::string_view click_line, const char* address)
{
    console::line(click_line);
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)));
}

}  // namespace links

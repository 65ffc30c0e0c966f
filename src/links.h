// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "brisola_config.h"

#include <string_view>

// The addresses the info panels hand to the desktop. All but the rescue
// service's are build settings (the BRISOLA_URL_* CMake cache variables).
namespace links {

inline constexpr const char* kSupportMail = BRISOLA_URL_SUPPORT_MAIL;
inline constexpr const char* kWebsite = BRISOLA_URL_WEBSITE;
inline constexpr const char* kTwitter = BRISOLA_URL_TWITTER;
inline constexpr const char* kOtherApps = BRISOLA_URL_OTHER_APPS;
inline constexpr const char* kAppleApp = BRISOLA_URL_APPLE_APP;
inline constexpr const char* kTip = BRISOLA_URL_TIP;
inline constexpr const char* kSeenotretter = "https://www.seenotretter.de/";

// A link button's click: writes its console line, then hands the address
// to the desktop's browser or mail program. A desktop that cannot open it
// leaves everything as it was.
void follow(std::string_view click_line, const char* address);

}  // namespace links

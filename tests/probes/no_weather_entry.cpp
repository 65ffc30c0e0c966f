// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A shared library that opens but offers the program no weather client.
extern "C" int brisola_no_weather() { return 0; }

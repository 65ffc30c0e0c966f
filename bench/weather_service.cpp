// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A local stand-in for the weather service, for the screenshots: answers
// every request with the Wismar answer of bench/data over HTTPS with the test
// certificate, writes its origin on the first line of standard output, and
// runs until its standard input closes.
#include "https_service.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QFile file(QStringLiteral(BRISOLA_BENCH_DATA "/wismar.json"));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray answer = file.readAll();
    testsupport::HttpsService service(
        [answer](const testsupport::HttpRequest&) { return testsupport::HttpResponse::json(answer); });
    if (!service.listening()) return 1;
    std::printf("%s\n", qPrintable(service.origin()));
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {}
    return 0;
}

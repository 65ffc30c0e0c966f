// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_icon PNG ICO: writes the window icon in the format the shells expect.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon PNG ICO\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "error: cannot read %s\n", argv[1]);
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[2]), "ico");
    if (!writer.write(image)) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", argv[2], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}

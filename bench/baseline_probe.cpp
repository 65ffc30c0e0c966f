// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up: the least a Qt program of the same shape does.
// A bare QMainWindow of 850 by 550 with six plain push buttons and one label,
// ending after its first frame the same way the program's probe does.
#include "bench_support.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(850, 550);
    window.setWindowTitle("Brisola - Binnentheorie");
    const char* labels[] = {"   Unter Segel", "   Unter Motor", "   Quizze",
                            "   Wetter",      "   Einstellung", "   Trinkgeld"};
    int y = 20;
    for (const char* label : labels) {
        auto* button = new QPushButton(QString::fromUtf8(label), &window);
        button->setGeometry(20, y, 180, 70);
        y += 85;
    }
    auto* label = new QLabel(QStringLiteral("Von 1 bis 5"), &window);
    label->setGeometry(250, 20, 570, 500);
    window.show();
    bench::quit_after_first_paint(window);
    return app.exec();
}

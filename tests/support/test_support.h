// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace testsupport {

// Points the program at the media rendered into the build tree.
void use_built_media();

// Collects the console lines written while it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    // The lines written since the last call.
    QStringList take();

private:
    QStringList lines_;
    qsizetype taken_ = 0;
};

// A left click in the middle of a visible button, as a user makes it.
void click(QAbstractButton* button);

// The button of this text among the visible children of root.
QAbstractButton* button_with_text(QWidget* root, const QString& text);

}  // namespace testsupport

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>

#include <initializer_list>

// The style text of a Panel framed in one colour.
QString panel_frame_style(QStringView frameColour);

// A screen of the content area (x 250, y 20, 570 x 500): it paints its own
// styled background, whose style text also reaches its children.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& styleText);
};

// The look of a card viewer or quiz runner inside a section panel: the
// window colour without a frame of its own.
class InnerView : public QWidget {
    Q_OBJECT
public:
    explicit InnerView(QWidget* parent);

protected:
    // Shows the arriving controls and hides the leaving ones. A keyboard focus
    // on a leaving control goes to the first arriving one: left to the
    // toolkit, it would leave the view for the menu.
    static void replace(std::initializer_list<QWidget*> leaving, std::initializer_list<QWidget*> arriving);
};

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <initializer_list>

// One child shown at a fixed rectangle of its parent and replaced whole: the
// window's panel, a section's inner view. Only the newest is ever there.
class ViewSlot {
public:
    explicit ViewSlot(QRect rect) : rect_(rect) {}

    QWidget* current() const { return current_; }
    // The first view: it becomes visible with its parent.
    void place(QWidget* view);
    // A later view: the one before is released, this one shown.
    void show_instead(QWidget* view);

private:
    QRect rect_;
    QPointer<QWidget> current_;
};

// The style text of a Panel framed in one colour.
QString panel_frame_style(QStringView frame_colour);

// A screen of the content area (x 250, y 20, 570 x 500): it paints its own
// styled background, whose style text also reaches its children.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& style_text);
};

// A card viewer or quiz runner inside a section panel: the window colour
// without a frame of its own, and the labels both show, in one accent colour.
class InnerView : public QWidget {
    Q_OBJECT
public:
    InnerView(QWidget* parent, QStringView accent);

protected:
    // The labels in the order they are made, each later one lying on top:
    // the picture at its own size; the caption over its lower edge (a card's
    // headline, a quiz's score); the text below it (a description, a
    // question), wrapped and justified; and label_info over its upper edge.
    QLabel* make_picture();
    QLabel* make_caption(const char* name, QRect rect, int point_size);
    QLabel* make_text(const char* name, int y);
    QLabel* make_info();
    QString caption_style(int point_size) const;

    // Shows the arriving controls and hides the leaving ones. A keyboard focus
    // on a leaving control goes to the first arriving one: left to the
    // toolkit, it would leave the view for the menu.
    static void replace(std::initializer_list<QWidget*> leaving, std::initializer_list<QWidget*> arriving);

private:
    QString accent_;
};

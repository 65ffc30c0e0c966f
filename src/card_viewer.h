// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content.h"
#include "panel.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

// The arrow icons of a section's viewers.
struct ArrowIcons {
    const char* forward;
    const char* back;
};

inline constexpr ArrowIcons kSailArrows{"media/OtherIcons/forward_icon.png", "media/OtherIcons/back_icon.png"};
inline constexpr ArrowIcons kEngineArrows{"media/OtherIcons/forwarde_icon.png", "media/OtherIcons/backe_icon.png"};
inline constexpr QRect kHeadlineRect(152, 240, 220, 20);

// Pages through the cards of one topic: picture, headline, description and
// the counter "Von n bis N". The back arrow shows except on the first card,
// the forward arrow except on the last, so paging never leaves the topic.
// Left and Right page as the arrows do while the viewer holds the focus.
class CardViewer : public InnerView {
    Q_OBJECT
public slots:
    void handle_forward();
    void handle_back();

protected:
    CardViewer(QWidget* parent, const Topic& topic, ArrowIcons arrows, QRect headline_rect = kHeadlineRect);

private:
    void show_card();
    void show_arrows();
    void page_on_key(Qt::Key key, QPushButton* arrow, void (CardViewer::*handler)());

    Topic topic_;
    int num_index = 0;
    QLabel* label_image;
    QLabel* label_headline;
    QLabel* label_text;
    QLabel* label_info;
    QPushButton* button_forward;
    QPushButton* button_back;
};

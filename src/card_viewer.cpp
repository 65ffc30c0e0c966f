// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_viewer.h"

#include "console.h"
#include "labels.h"
#include "media.h"

#include <QFontMetrics>
#include <QShortcut>

namespace {

constexpr const char* kArrowStyle =
    "QPushButton { border-radius: 25px; border: 0px solid #EB3B5A; text-align: center; } "
    "QPushButton:hover { background-color: rgba(27, 109, 123, 0.3); }";

constexpr int kHeadlinePointSize = 18;
constexpr int kSmallestHeadlinePointSize = 8;

QString headline_style(int pointSize)
{
    return QStringLiteral(
               "background-color: rgba(255, 255, 255, 0); color: #EB3B5A; font-size: %1pt; "
               "font-weight: semibold;")
        .arg(pointSize);
}

// A headline wider than its label would lose its ends: it takes the largest
// point size up to 18 at which it shows whole.
void show_headline(QLabel* label, const QString& text)
{
    label->ensurePolished();
    QFont font = label->font();
    int size = kHeadlinePointSize;
    for (; size > kSmallestHeadlinePointSize; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= label->contentsRect().width()) break;
    }
    const QString style = headline_style(size);
    if (label->styleSheet() != style) label->setStyleSheet(style);
    label->setText(text);
}

QPushButton* make_arrow(QWidget* parent, const char* name, QRect rect, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setIcon(media::icon(icon));
    button->setIconSize(QSize(50, 50));
    button->setStyleSheet(kArrowStyle);
    return button;
}

}  // namespace

CardViewer::CardViewer(QWidget* parent, const Topic& topic, ArrowIcons arrows, QRect headlineRect)
    : InnerView(parent), topic_(topic)
{
    label_image = make_label(this, "label_image", QRect(145, 0, 260, 260));
    label_headline = make_label(this, "label_headline", headlineRect, headline_style(kHeadlinePointSize));
    label_headline->setAlignment(Qt::AlignCenter);
    label_text = make_label(this, "label_text", QRect(110, 270, 300, 260),
                            "background-color: rgba(255, 255, 255, 0); font-size: 15pt;");
    label_text->setWordWrap(true);
    label_text->setAlignment(Qt::AlignJustify);
    label_info = make_label(this, "label_info", QRect(148, 0, 220, 20),
                            "background-color: rgba(255, 255, 255, 0); color: #EB3B5A; font-size: 15pt; "
                            "font-weight: medium;");
    label_info->setWordWrap(true);
    label_info->setAlignment(Qt::AlignCenter);
    show_card();

    button_forward = make_arrow(this, "button_forward", QRect(466, 340, 50, 50), arrows.forward);
    button_back = make_arrow(this, "button_back", QRect(15, 340, 50, 50), arrows.back);
    button_forward->setAccessibleName("Nächste Karte");
    button_back->setAccessibleName("Vorherige Karte");
    // Tab reaches the arrows as they stand, left to right.
    setTabOrder(button_back, button_forward);
    connect(button_forward, &QPushButton::clicked, this, &CardViewer::handle_forward);
    connect(button_back, &QPushButton::clicked, this, &CardViewer::handle_back);
    show_arrows();
    page_on_key(Qt::Key_Right, button_forward, &CardViewer::handle_forward);
    page_on_key(Qt::Key_Left, button_back, &CardViewer::handle_back);
}

void CardViewer::handle_forward()
{
    console::line("Button Forward Clicked!");
    ++num_index;
    show_card();
    show_arrows();
}

void CardViewer::handle_back()
{
    console::line("Button Back Clicked!");
    --num_index;
    show_card();
    show_arrows();
}

void CardViewer::show_card()
{
    const auto n = std::size_t(num_index);
    label_image->setPixmap(media::pixmap(topic_.images[n]));
    // The headline below says what the picture shows; its name says where it belongs.
    label_image->setAccessibleName(
        QStringLiteral("Abbildung zu Karte %1 von %2").arg(num_index + 1).arg(topic_.size()));
    show_headline(label_headline, QString::fromUtf8(topic_.titles[n]));
    label_text->setText(QString::fromUtf8(topic_.descriptions[n]));
    label_info->setText(QStringLiteral("Von %1 bis %2").arg(num_index + 1).arg(topic_.size()));
}

// An arrow that hides hands the focus to the other one.
void CardViewer::show_arrows()
{
    if (num_index == 0)
        replace({button_back}, {button_forward});
    else if (num_index == int(topic_.size()) - 1)
        replace({button_forward}, {button_back});
    else
        replace({}, {button_back, button_forward});
}

void CardViewer::page_on_key(Qt::Key key, QPushButton* arrow, void (CardViewer::*handler)())
{
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, arrow, handler] {
        if (arrow->isVisible()) (this->*handler)();
    });
}

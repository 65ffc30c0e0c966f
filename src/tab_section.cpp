// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_section.h"

#include "media.h"

namespace {

constexpr QRect kInnerArea(20, 20, 530, 400);

constexpr const char* kTabStyle =
    "QPushButton { padding: 10px; border-radius: 15px; border: 0px solid #30B0C7; text-align: center; "
    "background-color: rgba(255, 255, 255, 0.0) } "
    "QPushButton:hover { background-color: rgba(27, 109, 123, 0.3); }";

}  // namespace

TabSection::TabSection(QWidget* parent, QStringView frameColour, std::span<const TabSpec> tabs)
    : Panel(parent, panel_frame_style(frameColour)), specs_(tabs)
{
    for (const TabSpec& tab : specs_) {
        auto* button = new QPushButton(QString::fromUtf8(tab.label), this);
        button->setFont(QFont("Arial", 14));
        button->setGeometry(tab.x, 445, 120, 40);
        button->setIconSize(QSize(25, 25));
        button->setStyleSheet(kTabStyle);
        tabs_.push_back(button);
    }
    mark_active(0);
}

void TabSection::place_inner(QWidget* inner)
{
    inner_ = inner;
    inner_->setGeometry(kInnerArea);
}

void TabSection::show_inner(int index, QWidget* inner)
{
    delete inner_;
    place_inner(inner);
    inner_->show();
    mark_active(index);
}

void TabSection::mark_active(int index)
{
    for (std::size_t k = 0; k < tabs_.size(); ++k) {
        const TabSpec& tab = specs_[k];
        tabs_[k]->setIcon(media::icon(int(k) == index ? tab.activeIcon : tab.icon));
    }
}

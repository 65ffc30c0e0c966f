// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel.h"

#include <algorithm>

QString panel_frame_style(QStringView frameColour)
{
    return QStringLiteral("background: palette(window); border-radius: 15px; border: 3px solid %1;").arg(frameColour);
}

Panel::Panel(QWidget* parent, const QString& styleText) : QWidget(parent)
{
    setMinimumSize(570, 500);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(styleText);
}

InnerView::InnerView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(530, 350);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background: palette(window); border: 0px solid #EB3B5A;");
}

void InnerView::replace(std::initializer_list<QWidget*> leaving, std::initializer_list<QWidget*> arriving)
{
    for (QWidget* control : arriving) control->show();
    if (std::ranges::any_of(leaving, &QWidget::hasFocus)) (*arriving.begin())->setFocus();
    for (QWidget* control : leaving) control->hide();
}

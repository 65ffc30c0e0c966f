// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "console.h"
#include "donate_part.h"
#include "engine_part.h"
#include "media.h"
#include "quiz_part.h"
#include "sail_part.h"
#include "setting_part.h"
#include "weather_part.h"

namespace {

constexpr QRect kContentArea(250, 20, 570, 500);

QString menu_style(const char* frameColour, bool rightMargin)
{
    return QStringLiteral(
               "QPushButton { padding: 10px; border-radius: 15px; border: 3px solid %1; "
               "text-align: left;%2 } "
               "QPushButton:hover { background-color: rgba(27, 109, 123, 0.3); }")
        .arg(QLatin1String(frameColour), rightMargin ? QStringLiteral(" margin-right: 20px;") : QString());
}

}  // namespace

struct MainWindow::MenuButton {
    QPushButton* MainWindow::*member;
    const char* label;
    QRect rect;
    const char* icon;
    const char* frameColour;
    void (MainWindow::*handler)();
};

// The sail button is 20 pixels wider; its right margin draws its frame as
// wide as the others'.
const MainWindow::MenuButton MainWindow::kMenu[] = {
    {&MainWindow::button_sail, "   Unter Segel", QRect(20, 20, 200, 70), "media/MenuIcons/sail_icon.png", "#EB3B5A",
     &MainWindow::handle_sail},
    {&MainWindow::button_engine, "   Unter Motor", QRect(20, 105, 180, 70), "media/MenuIcons/engine_icon.png",
     "#FF3B30", &MainWindow::handle_engine},
    {&MainWindow::button_quiz, "   Quizze", QRect(20, 190, 180, 70), "media/MenuIcons/quiz_icon.png", "#FF9500",
     &MainWindow::handle_quizze},
    {&MainWindow::button_weather, "   Wetter", QRect(20, 275, 180, 70), "media/MenuIcons/weather_icon.png", "#34C759",
     &MainWindow::handle_weather},
    {&MainWindow::button_setting, "   Einstellung", QRect(20, 360, 180, 70), "media/MenuIcons/gear_icon.png", "#AF52DE",
     &MainWindow::handle_settings},
    {&MainWindow::button_tip, "   Trinkgeld", QRect(20, 445, 180, 70), "media/MenuIcons/gift_icon.png", "#30B0C7",
     &MainWindow::handle_donate},
};

MainWindow::MainWindow()
{
    setFixedSize(850, 550);
    setWindowTitle("Brisola - Binnentheorie");
    setWindowIcon(media::icon("media/icon.ico"));

    for (const MenuButton& entry : kMenu) {
        auto* button = new QPushButton(QString::fromUtf8(entry.label), this);
        button->setFont(QFont("Arial", 16));
        button->setGeometry(entry.rect);
        button->setIcon(media::icon(entry.icon));
        button->setIconSize(QSize(40, 40));
        button->setStyleSheet(menu_style(entry.frameColour, entry.member == &MainWindow::button_sail));
        connect(button, &QPushButton::clicked, this, entry.handler);
        this->*entry.member = button;
    }

    panel_ = new SailPart(this);
    panel_->setGeometry(kContentArea);
}

void MainWindow::handle_sail()
{
    console::line("Button Sail Clicked!");
    show_panel(new SailPart(this));
}

void MainWindow::handle_engine()
{
    console::line("Button Engine Clicked!");
    show_panel(new EnginePart(this));
}

void MainWindow::handle_quizze()
{
    console::line("Button Quizze Clicked!");
    show_panel(new QuizPart(this));
}

void MainWindow::handle_weather()
{
    console::line("Button Weather Clicked!");
    show_panel(new WeatherPart(this, "Wismar"));
}

void MainWindow::handle_settings()
{
    console::line("Button Settings Clicked!");
    show_panel(new SettingPart(this));
}

void MainWindow::handle_donate()
{
    console::line("Button Donate Clicked!");
    show_panel(new DonatePart(this));
}

void MainWindow::show_panel(QWidget* panel)
{
    delete panel_;
    panel_ = panel;
    panel_->setGeometry(kContentArea);
    panel_->show();
}

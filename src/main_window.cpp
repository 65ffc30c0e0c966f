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
#include "spoken.h"
#include "weather_part.h"

#include <QKeyEvent>
#include <QShortcut>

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

MainWindow::MainWindow() : MainWindow(WeatherSettings::from_environment()) {}

MainWindow::MainWindow(WeatherClient weather) : weather_(std::move(weather))
{
    setFixedSize(850, 550);
    setWindowTitle("Brisola - Binnentheorie");
    setWindowIcon(media::icon("media/icon.ico"));

    for (const MenuButton& entry : kMenu) {
        auto* button = new QPushButton(this);
        spoken::set_button_text(button, QString::fromUtf8(entry.label));
        button->setFont(QFont("Arial", 16));
        button->setGeometry(entry.rect);
        button->setIcon(media::icon(entry.icon));
        button->setIconSize(QSize(40, 40));
        button->setStyleSheet(menu_style(entry.frameColour, entry.member == &MainWindow::button_sail));
        connect(button, &QPushButton::clicked, this, entry.handler);
        this->*entry.member = button;
    }

    place_panel(new SailPart(this), button_sail);
    // Qt binds the standard Quit keys on X11 and macOS only; Ctrl+Q is that binding, here everywhere.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, &MainWindow::close);
}

void MainWindow::handle_sail()
{
    console::line("Button Sail Clicked!");
    show_panel(new SailPart(this), button_sail);
}

void MainWindow::handle_engine()
{
    console::line("Button Engine Clicked!");
    show_panel(new EnginePart(this), button_engine);
}

void MainWindow::handle_quizze()
{
    console::line("Button Quizze Clicked!");
    show_panel(new QuizPart(this), button_quiz);
}

void MainWindow::handle_weather()
{
    console::line("Button Weather Clicked!");
    show_panel(new WeatherPart(this, "Wismar", weather_), button_weather);
}

void MainWindow::handle_settings()
{
    console::line("Button Settings Clicked!");
    show_panel(new SettingPart(this), button_setting);
}

void MainWindow::handle_donate()
{
    console::line("Button Donate Clicked!");
    show_panel(new DonatePart(this), button_tip);
}

// A panel is named after its menu entry: a screen reader tells where the user is.
void MainWindow::place_panel(QWidget* panel, const QPushButton* menuEntry)
{
    panel_ = panel;
    panel_->setGeometry(kContentArea);
    panel_->setAccessibleName(menuEntry->accessibleName());
}

void MainWindow::show_panel(QWidget* panel, const QPushButton* menuEntry)
{
    delete panel_;
    place_panel(panel, menuEntry);
    panel_->show();
}

// A held key presses once: its repeats would race through a quiz.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!event->isAutoRepeat()) button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

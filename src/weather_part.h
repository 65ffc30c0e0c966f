// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panel.h"
#include "weather_client.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The weather of Wismar at first, of a searched town after "Suche Stadt";
// only the alert when the first fetch fails.
class WeatherPart : public Panel {
    Q_OBJECT
public:
    // The first fetch is for Wismar, whatever town is passed; every fetch
    // goes through the client of whoever builds the panel.
    WeatherPart(QWidget* parent, const QString& city_name, WeatherClient client);

    // The town of the latest request.
    const QString& requested_city() const { return city_name; }

public slots:
    void search_city();

private:
    void build(const WeatherReport& report, const weather::LocalDateTime& today);
    void show_report(const WeatherReport& report, const weather::LocalDateTime& today);

    WeatherClient client_;
    QString city_name;

    QLabel* label_city_name = nullptr;
    QLabel* condition_image = nullptr;
    QLabel* label_temperature = nullptr;
    QLabel* label_pressure = nullptr;
    QLabel* label_wind_ms = nullptr;
    QLabel* label_wind_kmh = nullptr;
    QLabel* label_wind_degree = nullptr;
    QLabel* label_sunrise = nullptr;
    QLabel* label_sunset = nullptr;
    QLineEdit* textbox = nullptr;
    QPushButton* button_city = nullptr;
    QLabel* label_alert = nullptr;
};

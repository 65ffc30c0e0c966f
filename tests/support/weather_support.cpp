// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weather_support.h"

#include "test_support.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <unistd.h>

namespace testsupport {
namespace {

QByteArray contents(std::FILE* file)
{
    QByteArray all;
    std::rewind(file);
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) all.append(buffer, qsizetype(n));
    std::fclose(file);
    return all;
}

}  // namespace

QByteArray corpus_file(const char* name)
{
    QFile file(QStringLiteral(BRISOLA_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WeatherSettings served_settings(const QString& origin)
{
    WeatherSettings settings;
    settings.api_key = kTestKey;
    settings.origin = origin.toStdString();
    settings.ca_file = HttpsService::ca_file().toStdString();
    return settings;
}

WeatherSettings served_settings(const HttpsService& service) { return served_settings(service.origin()); }

QString town_asked(const HttpRequest& request)
{
    for (const auto& [key, value] : request.query())
        if (key == "q") return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    return {};
}

QByteArray key_piece_in(const QByteArray& text, const QByteArray& key)
{
    if (text.contains(key.toUpper())) return key.toUpper();
    for (qsizetype at = 0; at + 10 <= key.size(); ++at)
        if (text.contains(key.mid(at, 10))) return key.mid(at, 10);
    return {};
}

bool search(QWidget* panel, const QString& town)
{
    auto* field = panel ? panel->findChild<QLineEdit*>(QStringLiteral("textbox")) : nullptr;
    auto* button = panel ? panel->findChild<QPushButton*>(QStringLiteral("button_city")) : nullptr;
    if (!field || !button) return false;
    field->setText(town);
    return click(button);
}

QString label_text(QWidget* panel, const char* name)
{
    auto* label = panel ? panel->findChild<QLabel*>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

StandardStreams::StandardStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    saved_output_ = dup(STDOUT_FILENO);
    saved_error_ = dup(STDERR_FILENO);
    output_file_ = std::tmpfile();
    error_file_ = std::tmpfile();
    dup2(fileno(output_file_), STDOUT_FILENO);
    dup2(fileno(error_file_), STDERR_FILENO);
}

StandardStreams::~StandardStreams() { restore(); }

void StandardStreams::restore()
{
    if (saved_output_ < 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_output_, STDOUT_FILENO);
    dup2(saved_error_, STDERR_FILENO);
    close(saved_output_);
    close(saved_error_);
    saved_output_ = saved_error_ = -1;
    output = contents(output_file_);
    error = contents(error_file_);
}

}  // namespace testsupport

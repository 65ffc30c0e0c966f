// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile weather services, met through the weather panel as a user meets
// them, with short time limits. Each ends in the panel's failure path (the
// alert when the first fetch fails, Wismar again after a failed search) and
// never in a crash; valid answers in unusual transport forms are shown like
// any other.
#include "https_service.h"
#include "test_support.h"
#include "weather_part.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

using testsupport::ConsoleCapture;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpsService;

Q_DECLARE_METATYPE(HttpResponse)
Q_DECLARE_METATYPE(HttpsService::Identity)

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

QByteArray corpus_file(const char* name)
{
    QFile file(QStringLiteral(BRISOLA_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wismar's answer as the service writes it, on one line.
const QByteArray& wismar()
{
    static const QByteArray body = corpus_file("wismar.json").trimmed();
    return body;
}

// Wismar's answer with the value of one member replaced by a text of its
// own, written as no JSON library would write it (1e400, say).
QByteArray wismar_with(const QByteArray& member, const QByteArray& text)
{
    QByteArray body = wismar();
    const qsizetype at = body.indexOf(member);
    if (at < 0) return {};
    const qsizetype start = at + member.size();
    qsizetype end = start;
    while (end < body.size() && body[end] != ',' && body[end] != '}') ++end;
    return body.replace(start, end - start, text);
}

// Wismar's answer with one member more.
QByteArray wismar_plus(const QByteArray& member)
{
    QByteArray body = wismar();
    body.chop(1);
    return body + "," + member + "}";
}

HttpResponse slow_response(const QByteArray& body, int pieceBytes, int pauseMs)
{
    HttpResponse response = HttpResponse::json(body);
    response.delivery = HttpResponse::Delivery::Slow;
    response.slow_piece_bytes = pieceBytes;
    response.slow_pause_ms = pauseMs;
    return response;
}

HttpResponse framed(HttpResponse response, HttpResponse::Framing framing,
                    HttpResponse::Delivery delivery = HttpResponse::Delivery::Whole)
{
    response.framing = framing;
    response.delivery = delivery;
    return response;
}

// A valid answer that, read whole, would decode: only the body limit stops it.
QByteArray padded_answer(qsizetype bytes)
{
    QByteArray body = wismar();
    body.chop(1);
    body += QByteArray(bytes - body.size() - 1, ' ');
    body += '}';
    return body;
}

QByteArray nested(const QByteArray& open, const QByteArray& close, int levels)
{
    return open.repeated(levels) + "1" + close.repeated(levels);
}

// A peer on 127.0.0.1 that does not speak TLS: it answers every connection
// with the same bytes, whatever the client says, and closes it.
class PlainPeer {
public:
    explicit PlainPeer(QByteArray reply) : reply_(std::move(reply))
    {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 4) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~PlainPeer()
    {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);  // wakes the accept
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
    }

    quint16 port() const { return port_; }
    int connections() const { return connections_; }

private:
    void serve()
    {
        while (!stopping_) {
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            ++connections_;
            timeval wait{0, 200000};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char hello[4096];
            [[maybe_unused]] const ssize_t got = recv(client, hello, sizeof hello, 0);
            if (!reply_.isEmpty()) send(client, reply_.constData(), std::size_t(reply_.size()), MSG_NOSIGNAL);
            close(client);
        }
    }

    QByteArray reply_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
};

WeatherSettings settings_for(const QString& origin, int totalTimeoutMs = 5000)
{
    WeatherSettings settings;
    settings.api_key = "0123456789abcdef0123456789abcdef";
    settings.origin = origin.toStdString();
    settings.ca_file = HttpsService::ca_file().toStdString();
    settings.connect_timeout = std::chrono::milliseconds(2000);
    settings.total_timeout = std::chrono::milliseconds(totalTimeoutMs);
    return settings;
}

QString q_of(const HttpRequest& request)
{
    for (const auto& [key, value] : request.query())
        if (key == "q") return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    return {};
}

QString text_of(QWidget* panel, const char* name)
{
    auto* label = panel->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The panel after a failed first fetch: the alert and nothing else.
void verify_alert_alone(WeatherPart& panel)
{
    QCOMPARE(panel.children().size(), 1);
    QCOMPARE(text_of(&panel, "label_alert"), QString("LEIDER KEIN INTERNET"));
}

void search(WeatherPart& panel, const QString& town)
{
    auto* field = panel.findChild<QLineEdit*>("textbox");
    QVERIFY(field);
    field->setText(town);
    testsupport::click(panel.findChild<QPushButton*>("button_city"));
}

}  // namespace

class TestHostileService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::use_built_media();
        QVERIFY(wismar().startsWith('{'));
    }

    void hostileAnswers_data()
    {
        QTest::addColumn<HttpResponse>("hostile");
        QTest::addColumn<int>("timeLimitMs");
        const HttpResponse answer = HttpResponse::json(wismar());
        using F = HttpResponse::Framing;
        using D = HttpResponse::Delivery;
        QTest::newRow("cut mid-body, length known") << framed(answer, F::ContentLength, D::CloseMidBody) << 5000;
        QTest::newRow("cut mid-body, without a length") << framed(answer, F::CloseDelimited, D::CloseMidBody) << 5000;
        QTest::newRow("one byte a second") << slow_response(wismar(), 1, 1000) << 1500;
        QTest::newRow("headers, then silence") << slow_response(wismar(), 1, 60000) << 800;
        const QByteArray huge = padded_answer(50 * kMiB);
        QTest::newRow("50 MiB, length known") << HttpResponse::json(huge) << 10000;
        QTest::newRow("50 MiB, without a length") << framed(HttpResponse::json(huge), F::CloseDelimited) << 10000;
        QTest::newRow("50 MiB, chunked") << framed(HttpResponse::json(huge), F::Chunked) << 10000;
        QTest::newRow("nested arrays, 100000 deep") << HttpResponse::json(nested("[", "]", 100000)) << 5000;
        QTest::newRow("nested objects in an answer")
            << HttpResponse::json(wismar_plus("\"deep\":" + nested("{\"a\":", "}", 5000))) << 5000;
        QTest::newRow("only open brackets, 1 MiB") << HttpResponse::json(QByteArray(kMiB, '[')) << 5000;
        QTest::newRow("temperature 1e400") << HttpResponse::json(wismar_with("\"temp\":", "1e400")) << 5000;
        QTest::newRow("pressure -1e400") << HttpResponse::json(wismar_with("\"pressure\":", "-1e400")) << 5000;
        QTest::newRow("wind speed 1e99999") << HttpResponse::json(wismar_with("\"speed\":", "1e99999")) << 5000;
        QTest::newRow("condition 1e400") << HttpResponse::json(wismar_with("\"id\":", "1e400")) << 5000;
        QTest::newRow("condition beyond 64 bits")
            << HttpResponse::json(wismar_with("\"id\":", "99999999999999999999")) << 5000;
        QTest::newRow("sunrise beyond 64 bits")
            << HttpResponse::json(wismar_with("\"sunrise\":", "9223372036854775808")) << 5000;
        QTest::newRow("sunrise with 400 digits")
            << HttpResponse::json(wismar_with("\"sunrise\":", "1" + QByteArray(400, '0'))) << 5000;
        QTest::newRow("sunrise at the end of 64 bits")
            << HttpResponse::json(wismar_with("\"sunrise\":", "9223372036854775807")) << 5000;
        QTest::newRow("sunrise at the start of 64 bits")
            << HttpResponse::json(wismar_with("\"sunrise\":", "-9223372036854775808")) << 5000;
        QTest::newRow("sunrise past the calendar's years")
            << HttpResponse::json(wismar_with("\"sunrise\":", "67768036191676800")) << 5000;
        QTest::newRow("sunset that cannot be converted")
            << HttpResponse::json(wismar_with("\"sunset\":", "67768036191676800")) << 5000;
    }

    // The first fetch meets the hostile service: the alert alone.
    void hostileAnswers()
    {
        QFETCH(HttpResponse, hostile);
        QFETCH(int, timeLimitMs);
        QVERIFY(!hostile.body.isEmpty());
        HttpsService service([hostile](const HttpRequest&) { return hostile; });
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings_for(service.origin(), timeLimitMs));
        verify_alert_alone(panel);
        QCOMPARE(service.requests().size(), 1);
        if (hostile.body.size() > 2 * kMiB) QTRY_COMPARE(service.answers_cut_short(), 1);
    }

    // A search meets it: back to Wismar, and the panel goes on working.
    void hostileAnswersToASearch_data() { hostileAnswers_data(); }
    void hostileAnswersToASearch()
    {
        QFETCH(HttpResponse, hostile);
        QFETCH(int, timeLimitMs);
        const HttpResponse luebeck = HttpResponse::json(corpus_file("luebeck_frost.json"));
        HttpsService service([hostile, luebeck](const HttpRequest& request) {
            const QString q = q_of(request);
            if (q == "Wismar") return HttpResponse::json(wismar());
            return q == "Lübeck" ? luebeck : hostile;
        });
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings_for(service.origin(), timeLimitMs));
        panel.show();
        search(panel, "Rostock");
        QCOMPARE(panel.findChild<QLineEdit*>("textbox")->text(), QString("Wismar"));
        QCOMPARE(text_of(&panel, "label_city_name"), QString("Wismar"));
        QCOMPARE(text_of(&panel, "label_temperature"), QString("18.45 C°"));
        search(panel, "Lübeck");
        QCOMPARE(text_of(&panel, "label_city_name"), QString("Lübeck"));
        QCOMPARE(text_of(&panel, "label_temperature"), QString("-0.5 C°"));
        QStringList asked;
        for (const HttpRequest& request : service.requests()) asked << q_of(request);
        QCOMPARE(asked, QStringList({"Wismar", "Rostock", "Wismar", "Lübeck"}));
    }

    // Peers that fail the TLS handshake: certificates not to be trusted, and
    // peers that do not speak TLS at all.
    void handshakeFailures_data()
    {
        QTest::addColumn<HttpsService::Identity>("identity");
        QTest::addColumn<QByteArray>("plainReply");
        QTest::addColumn<bool>("plain");
        QTest::newRow("self-signed certificate") << HttpsService::Identity::Untrusted << QByteArray() << false;
        QTest::newRow("certificate of another host") << HttpsService::Identity::OtherHost << QByteArray() << false;
        QTest::newRow("plain HTTP answer")
            << HttpsService::Identity::Localhost
            << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(wismar().size()) + "\r\n\r\n" + wismar()
            << true;
        QTest::newRow("garbage") << HttpsService::Identity::Localhost << QByteArray(4096, '\x16') << true;
        QTest::newRow("closed at once") << HttpsService::Identity::Localhost << QByteArray() << true;
    }
    void handshakeFailures()
    {
        QFETCH(HttpsService::Identity, identity);
        QFETCH(QByteArray, plainReply);
        QFETCH(bool, plain);
        ConsoleCapture console;
        if (plain) {
            PlainPeer peer(plainReply);
            QVERIFY(peer.port() != 0);
            WeatherPart panel(nullptr, "Wismar", settings_for(QStringLiteral("https://127.0.0.1:%1").arg(peer.port())));
            verify_alert_alone(panel);
            QCOMPARE(peer.connections(), 1);
        } else {
            HttpsService service([](const HttpRequest&) { return HttpResponse::json(wismar()); }, identity);
            WeatherPart panel(nullptr, "Wismar", settings_for(service.origin()));
            verify_alert_alone(panel);
            QVERIFY(service.requests().isEmpty());
        }
        // Only the time line: nothing of an answer was ever read.
        QCOMPARE(console.lines().size(), 1);
    }

    // A full answer arrives in an unusual form: it is shown like any other,
    // and a redirect status is not followed.
    void unusualTransportForms_data()
    {
        QTest::addColumn<HttpResponse>("response");
        const HttpResponse answer = HttpResponse::json(wismar());
        QTest::newRow("chunked") << framed(answer, HttpResponse::Framing::Chunked);
        QTest::newRow("without a length") << framed(answer, HttpResponse::Framing::CloseDelimited);
        QTest::newRow("chunked in pieces of a byte")
            << framed(slow_response(wismar(), 1, 0), HttpResponse::Framing::Chunked);
        for (int status : {301, 302, 303, 307, 308}) {
            HttpResponse redirect = HttpResponse::json(wismar(), status);
            redirect.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere?q=Rostock")));
            QTest::newRow(qPrintable(QStringLiteral("behind redirect status %1").arg(status))) << redirect;
        }
    }
    void unusualTransportForms()
    {
        QFETCH(HttpResponse, response);
        HttpsService service([response](const HttpRequest& request) {
            return request.path() == "/data/2.5/weather" ? response : HttpResponse::json("{}", 404);
        });
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings_for(service.origin()));
        QCOMPARE(text_of(&panel, "label_city_name"), QString("Wismar"));
        QCOMPARE(text_of(&panel, "label_pressure"), QString("1015 hPa"));
        QCOMPARE(service.requests().size(), 1);
        QCOMPARE(console.lines().size(), 4);
    }

    // Numbers at the very edges of the double range still decode; the panel
    // writes them out in plain notation, reading back as the same number.
    void extremeNumbersAreShownInFull_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        QTest::newRow("underflow to zero") << QByteArray("\"temp\":") << QByteArray("1e-400") << "label_temperature"
                                           << " C°" << 0.0;
        QTest::newRow("largest double") << QByteArray("\"temp\":") << QByteArray("1.7976931348623157e308")
                                        << "label_temperature"
                                        << " C°" << 1.7976931348623157e308;
        QTest::newRow("lowest double") << QByteArray("\"pressure\":") << QByteArray("-1.7976931348623157e308")
                                       << "label_pressure"
                                       << " hPa" << -1.7976931348623157e308;
        QTest::newRow("smallest positive double")
            << QByteArray("\"temp\":") << QByteArray("4.9406564584124654e-324") << "label_temperature"
            << " C°" << 4.9406564584124654e-324;
        QTest::newRow("largest integer") << QByteArray("\"pressure\":") << QByteArray("18446744073709551615")
                                         << "label_pressure"
                                         << " hPa" << 18446744073709551615.0;
        QTest::newRow("km/h of a huge speed") << QByteArray("\"speed\":") << QByteArray("1e300") << "label_wind_kmh"
                                              << " km/h" << 3.6e300;
    }
    void extremeNumbersAreShownInFull()
    {
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, text);
        QFETCH(QString, label);
        QFETCH(QString, unit);
        QFETCH(double, value);
        const QByteArray body = wismar_with(member, text);
        QVERIFY(!body.isEmpty());
        HttpsService service([body](const HttpRequest&) { return HttpResponse::json(body); });
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings_for(service.origin()));
        const QString shown = text_of(&panel, qPrintable(label));
        QVERIFY2(shown.endsWith(unit), qPrintable(shown));
        const QString number = shown.chopped(unit.size());
        QVERIFY2(!number.contains('e', Qt::CaseInsensitive), qPrintable(number));
        bool ok = false;
        QCOMPARE(number.toDouble(&ok), value);
        QVERIFY(ok);
    }

    // A speed whose km/h lie beyond the double range: the panel goes on.
    void kmhBeyondTheDoubleRange()
    {
        const QByteArray body = wismar_with("\"speed\":", "1e308");
        HttpsService service([body](const HttpRequest&) { return HttpResponse::json(body); });
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings_for(service.origin()));
        QVERIFY(text_of(&panel, "label_wind_kmh").endsWith(" km/h"));
        QCOMPARE(text_of(&panel, "label_city_name"), QString("Wismar"));
    }
};

QTEST_MAIN(TestHostileService)
#include "test_hostile_service.moc"

// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings and tip panels: their links reach the desktop once per click.
#include "main_window.h"
#include "test_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using testsupport::button_with_text;
using testsupport::click;
using testsupport::ConsoleCapture;

// Stands in for the desktop: records every address handed over.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder()
    {
        for (const char* scheme : {"https", "http", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~UrlRecorder() override
    {
        for (const char* scheme : {"https", "http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void record(const QUrl& url) { urls.append(url); }
};

class TestInfoPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::use_built_media(); }

    void linkButtonsWriteTheirLineAndHandOverTheirAddress_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("bug report") << "   Einstellung"
                                    << "  Bug Report"
                                    << "Bug report Clicked!"
                                    << "mailto";
        QTest::newRow("web") << "   Einstellung"
                             << "  Brisola Webseite"
                             << "Brisola Web Clicked!"
                             << "https";
        QTest::newRow("twitter") << "   Einstellung"
                                 << "  Brisola Twitter"
                                 << "Brisola Twitter Clicked!"
                                 << "https";
        QTest::newRow("other apps") << "   Einstellung"
                                    << "  Other Apps"
                                    << "Other Apps Clicked!"
                                    << "https";
        QTest::newRow("apple") << "   Einstellung"
                               << "  Universelle Apple App"
                               << "Apple Brisola Clicked!"
                               << "https";
        QTest::newRow("tip") << "   Trinkgeld"
                             << "  Kaufe mir einen Tee \n  (Kaffee)"
                             << "Donate Me Clicked!"
                             << "https";
        QTest::newRow("seenot") << "   Trinkgeld"
                                << "  Spende direkt auf \n  Seenotretter"
                                << "Donate Seenot Clicked!"
                                << "https";
    }
    void linkButtonsWriteTheirLineAndHandOverTheirAddress()
    {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        QFETCH(QString, line);
        QFETCH(QString, scheme);
        MainWindow window;
        window.show();
        click(button_with_text(&window, menu));
        UrlRecorder desktop;
        ConsoleCapture console;
        auto* button = button_with_text(&window, label);
        click(button);
        QCOMPARE(console.lines(), QStringList{line});
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls[0].scheme(), scheme);
        QVERIFY(desktop.urls[0].isValid());
        click(button);
        QCOMPARE(console.lines(), (QStringList{line, line}));
        QCOMPARE(desktop.urls.size(), 2);
        QCOMPARE(desktop.urls[1], desktop.urls[0]);
        QVERIFY(!button->icon().isNull());
    }

    void rescueServiceLinkIsTheRealSite()
    {
        MainWindow window;
        window.show();
        click(button_with_text(&window, "   Trinkgeld"));
        UrlRecorder desktop;
        click(button_with_text(&window, "  Spende direkt auf \n  Seenotretter"));
        QCOMPARE(desktop.urls.value(0), QUrl("https://www.seenotretter.de/"));
    }

    void versionLabel()
    {
        MainWindow window;
        window.show();
        click(button_with_text(&window, "   Einstellung"));
        const auto* version = window.findChild<QLabel*>("label_version");
        QCOMPARE(version->text(), QString("VERSION: 2022.08.0"));
        QCOMPARE(version->geometry(), QRect(140, 420, 280, 50));
        QCOMPARE(version->alignment(), Qt::AlignCenter);
    }

    void appleButtonSitsCloserToItsEdges()
    {
        MainWindow window;
        window.show();
        click(button_with_text(&window, "   Einstellung"));
        QVERIFY(button_with_text(&window, "  Universelle Apple App")->styleSheet().contains("padding: 5px;"));
        QVERIFY(button_with_text(&window, "  Other Apps")->styleSheet().contains("padding: 10px;"));
    }

    // The fill is the style; under the pointer it gives way to a faint teal.
    void linkButtonFillsAreDrawn_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("settings") << "   Einstellung"
                                  << "  Brisola Webseite" << QColor("#AF52DE");
        QTest::newRow("tip") << "   Trinkgeld"
                             << "  Kaufe mir einen Tee \n  (Kaffee)" << QColor("#BFA600");
        QTest::newRow("seenot") << "   Trinkgeld"
                                << "  Spende direkt auf \n  Seenotretter" << QColor("#30B0C7");
    }
    void linkButtonFillsAreDrawn()
    {
        QFETCH(QString, menu);
        QFETCH(QString, label);
        QFETCH(QColor, fill);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(button_with_text(&window, menu));
        auto* button = button_with_text(&window, label);
        const QPoint probe(button->width() - 12, button->height() / 2);
        QCOMPARE(button->grab().toImage().pixelColor(probe).name(), fill.name());
        QTest::mouseMove(button, probe);
        QTRY_VERIFY(button->underMouse());
        QVERIFY(button->grab().toImage().pixelColor(probe).name() != fill.name());
    }

    void tipButtonLabelsHaveTwoLines()
    {
        MainWindow window;
        window.show();
        click(button_with_text(&window, "   Trinkgeld"));
        QVERIFY(button_with_text(&window, "  Kaufe mir einen Tee \n  (Kaffee)"));
        const auto* appeal = window.findChild<QLabel*>("label_text");
        QVERIFY(appeal->text().contains("Brisola Webseite"));
        QVERIFY(appeal->text().contains("Unterstürtzung"));
        QVERIFY(appeal->wordWrap());
        QCOMPARE(appeal->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        // Every word of the appeal shows, above the tip button.
        const QFontMetrics metrics(appeal->font());
        QCOMPARE(appeal->width(), 300);
        QVERIFY(appeal->geometry().bottom() < button_with_text(&window, "  Kaufe mir einen Tee \n  (Kaffee)")->y());
        QVERIFY(metrics.boundingRect(QRect(0, 0, 300, 10000), Qt::TextWordWrap, appeal->text()).height() <=
                appeal->height());
        QVERIFY(appeal->font().pointSize() >= 12);
    }
};

QTEST_MAIN(TestInfoPanels)
#include "test_info_panels.moc"

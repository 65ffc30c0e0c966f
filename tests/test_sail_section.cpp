// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sail section as a learner pages through it.
#include "card_viewer.h"
#include "main_window.h"
#include "media.h"
#include "sail_part.h"
#include "test_support.h"
#include "topics.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testsupport::button_with_text;
using testsupport::click;
using testsupport::ConsoleCapture;

namespace {

// Pages through the sail section of a real MainWindow and compares each card with sail::topics and
// each tab icon with the media files. A new window already shows this section on its first topic,
// so tests can start without a menu click. kTabs and sail::topics share one order, so a single
// index picks both the tab to click and the cards to expect. After each click verify_card() and
// verify_active_tab() look the widgets up again, and ConsoleCapture shows which handlers ran.
struct SailTab {
    const char* label;
    // The path without its ending; verify_active_tab() adds "_active.png" or ".png".
    const char* icon;
};

// The order must stay that of sail::topics, because the paging test uses one index for both.
constexpr SailTab kTabs[] = {
    {"Wind", "media/OtherIcons/Sail/wind_icon"},    {"Manöver", "media/OtherIcons/Sail/man_icon"},
    {"Regeln", "media/OtherIcons/Sail/rules_icon"}, {"Lichter", "media/OtherIcons/Sail/lightt_icon"},
    {"Gebote", "media/OtherIcons/Sail/rule_icon"},
};

// QImage equality also takes the pixel format into account, so both sides are brought to one
// format first. A null pixmap gives a null image.
QImage image_of(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The window's current viewer shows card n of the topic, all from one position,
// with the arrows by their rule.
void verify_card(QWidget* window, const Topic& topic, int n)
{
    // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling test function goes on.
    const auto* picture = window->findChild<QLabel*>("label_image");
    QCOMPARE(window->findChild<QLabel*>("label_headline")->text(), QString::fromUtf8(topic.titles[n]));
    QCOMPARE(window->findChild<QLabel*>("label_text")->text(), QString::fromUtf8(topic.descriptions[n]));
    // n counts from 0 and the label from 1: n = 3 in a topic of six cards reads "Von 4 bis 6".
    QCOMPARE(window->findChild<QLabel*>("label_info")->text(), QString("Von %1 bis %2").arg(n + 1).arg(topic.size()));
    // Needed before the comparison, because two pictures that both failed to load would compare as
    // equal.
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(image_of(picture->pixmap()), image_of(media::pixmap(topic.images[n])));
    // The first card has no way back and the last no way forward. isVisible() needs a shown
    // window, so callers call show() first.
    QCOMPARE(window->findChild<QPushButton*>("button_back")->isVisible(), n > 0);
    QCOMPARE(window->findChild<QPushButton*>("button_forward")->isVisible(), n < int(topic.size()) - 1);
}

void verify_active_tab(QWidget* window, int active)
{
    // All five tabs are checked, so an old tab that kept its active icon fails as well.
    for (int k = 0; k < 5; ++k) {
        const auto* tab = button_with_text(window, QString::fromUtf8(kTabs[k].label));
        const QString file = QString(kTabs[k].icon) + (k == active ? "_active.png" : ".png");
        QCOMPARE(image_of(tab->icon().pixmap(25, 25)), image_of(media::icon(file.toStdString()).pixmap(25, 25)));
    }
}

}  // namespace

class TestSailSection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::use_built_media(); }

    void newSectionShowsWindCardOne()
    {
        MainWindow window;
        window.show();
        // No click comes before this, which makes the sail section with Wind the expected start of
        // a new window.
        verify_card(&window, sail::topics[0], 0);
        verify_active_tab(&window, 0);
        for (int k = 0; k < 5; ++k) {
            auto* tab = button_with_text(&window, QString::fromUtf8(kTabs[k].label));
            QCOMPARE(tab->iconSize(), QSize(25, 25));
            QCOMPARE(tab->geometry().size(), QSize(120, 40));
            QCOMPARE(tab->geometry().y(), 445);
        }
    }

    // Clicking "   Unter Segel", "Manöver" and three times forward.
    void typicalRoad()
    {
        MainWindow window;
        window.show();
        ConsoleCapture console;
        click(button_with_text(&window, "   Unter Segel"));
        click(button_with_text(&window, "Manöver"));
        QCOMPARE(window.findChild<QLabel*>("label_info")->text(), QString("Von 1 bis 6"));
        verify_active_tab(&window, 1);
        // Three steps from index 0 lead to index 3, the fourth of the six cards checked below.
        for (int i = 0; i < 3; ++i) click(window.findChild<QPushButton*>("button_forward"));
        // The exact list also shows that each click runs one handler, once.
        QCOMPARE(console.lines(),
                 (QStringList{"Button Sail Clicked!", "Button Manoever Clicked!", "Button Forward Clicked!",
                              "Button Forward Clicked!", "Button Forward Clicked!"}));
        verify_card(&window, sail::topics[1], 3);
    }

    // Each row pairs a topic index with the line its tab writes, which can differ from the label:
    // "Regeln" writes "Button Rules Clicked!".
    void pagesEveryTopicToItsEndAndBack_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("line");
        QTest::newRow("Wind") << 0 << "Button Wind Clicked!";
        QTest::newRow("Manöver") << 1 << "Button Manoever Clicked!";
        QTest::newRow("Regeln") << 2 << "Button Rules Clicked!";
        QTest::newRow("Lichter") << 3 << "Button Lights Clicked!";
        QTest::newRow("Gebote") << 4 << "Button Gebote Clicked!";
    }
    void pagesEveryTopicToItsEndAndBack()
    {
        QFETCH(int, topic);
        QFETCH(QString, line);
        const Topic& cards = sail::topics[topic];
        MainWindow window;
        window.show();
        ConsoleCapture console;
        click(button_with_text(&window, QString::fromUtf8(kTabs[topic].label)));
        // Taking the line here empties the capture, so the next check counts only the forward
        // clicks.
        QCOMPARE(console.take(), QStringList{line});
        verify_active_tab(&window, topic);
        verify_card(&window, cards, 0);
        // The number of steps is one less than the number of cards: six cards give last = 5, so
        // five forward lines and later five back lines.
        const int last = int(cards.size()) - 1;
        for (int n = 1; n <= last; ++n) {
            click(window.findChild<QPushButton*>("button_forward"));
            verify_card(&window, cards, n);
        }
        QCOMPARE(console.take(), QStringList(last, "Button Forward Clicked!"));
        // Starts at last - 1 because the last card is already on show when the way back begins.
        for (int n = last - 1; n >= 0; --n) {
            click(window.findChild<QPushButton*>("button_back"));
            verify_card(&window, cards, n);
        }
        QCOMPARE(console.take(), QStringList(last, "Button Back Clicked!"));
    }

    void tabClickStartsTheTopicAgain()
    {
        MainWindow window;
        window.show();
        click(button_with_text(&window, "Manöver"));
        click(window.findChild<QPushButton*>("button_forward"));
        click(window.findChild<QPushButton*>("button_forward"));
        click(button_with_text(&window, "Regeln"));
        verify_card(&window, sail::topics[2], 0);
        // Manöver was left at its third card, so card 0 here shows that a topic does not remember
        // its place.
        click(button_with_text(&window, "Manöver"));
        verify_card(&window, sail::topics[1], 0);
        // Moves off the first card, so that the click on the tab already active has something to
        // reset.
        click(window.findChild<QPushButton*>("button_forward"));

        ConsoleCapture console;
        click(button_with_text(&window, "Manöver"));
        QCOMPARE(console.lines(), QStringList{"Button Manoever Clicked!"});
        verify_card(&window, sail::topics[1], 0);
        verify_active_tab(&window, 1);
        // A replaced viewer left in the tree would make this 2.
        QCOMPARE(window.findChildren<CardViewer*>().size(), 1);
    }

    void rulesHeadlineIsWider()
    {
        MainWindow window;
        window.show();
        QCOMPARE(window.findChild<QLabel*>("label_headline")->geometry(), QRect(152, 240, 220, 20));
        click(button_with_text(&window, "Regeln"));
        // The label is looked up again after the topic change. Its left edge moves from 152 to 110
        // and its width grows from 220 to 300.
        QCOMPARE(window.findChild<QLabel*>("label_headline")->geometry(), QRect(110, 240, 300, 20));
    }

    void sectionFrameIsDrawnInItsColour()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab() renders the panel into an image, whose pixels are then read in the panel's own
        // coordinates.
        const QImage image = window.current_panel()->grab().toImage();
        QCOMPARE(image.pixelColor(1, 250).name(), QString("#eb3b5a"));
        QCOMPARE(image.pixelColor(285, 498).name(), QString("#eb3b5a"));
    }

    void missingPictureLeavesTheRestWorking()
    {
        QTemporaryDir empty;
        // Must come before the window is built, since the first card asks for its picture during
        // construction.
        media::set_base_dir(empty.path());
        MainWindow window;
        window.show();
        const auto* picture = window.findChild<QLabel*>("label_image");
        QVERIFY(picture->pixmap().isNull());
        // Title, paging and console output don't depend on the picture. The forward click leads to
        // the second of five cards.
        QCOMPARE(window.findChild<QLabel*>("label_headline")->text(), QString("Im Wind"));
        ConsoleCapture console;
        click(window.findChild<QPushButton*>("button_forward"));
        QCOMPARE(window.findChild<QLabel*>("label_info")->text(), QString("Von 2 bis 5"));
        QCOMPARE(console.lines(), QStringList{"Button Forward Clicked!"});
        // The base directory is not tied to this window, so it is set back for any test that
        // follows.
        testsupport::use_built_media();
    }
};

QTEST_MAIN(TestSailSection)
#include "test_sail_section.moc"

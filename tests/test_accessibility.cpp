// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader and a keyboard user meet, read through QAccessible:
// every button has a name to speak, each card picture its headline, Tab walks
// the menu, the tabs and the answers in reading order, and Space presses.
#include "https_service.h"
#include "main_window.h"
#include "test_support.h"
#include "weather_part.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

using testsupport::button_with_text;
using testsupport::click;
using testsupport::ConsoleCapture;

namespace {

const char* const kMenu[] = {"   Unter Segel", "   Unter Motor", "   Quizze",
                             "   Wetter",      "   Einstellung", "   Trinkgeld"};

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString spoken_name(QObject* object)
{
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// The name of what has the keyboard focus, as the window reports it.
QString focused_name(QWidget& window)
{
    QAccessibleInterface* focus = accessible(&window)->focusChild();
    return focus ? focus->text(QAccessible::Name).trimmed() : QString();
}

QStringList trimmed(QStringList names)
{
    for (QString& name : names) name = name.trimmed();
    return names;
}

// Names met by pressing Tab from the first menu button until the focus comes
// back to it.
QStringList tab_walk(QWidget& window)
{
    button_with_text(&window, kMenu[0])->setFocus(Qt::TabFocusReason);
    QStringList names{focused_name(window)};
    for (int k = 0; k < 40; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == button_with_text(&window, kMenu[0])) return names;
        names << focused_name(window);
    }
    return names << "(the focus never came back)";
}

QStringList visible_button_texts(QWidget* root, int y)
{
    QStringList texts;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->y() == y) texts << button->text();
    return texts;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::use_built_media(); }

    void everyButtonOfEveryPanelHasASpokenName_data()
    {
        QTest::addColumn<int>("menu");
        for (int k = 0; k < 6; ++k) QTest::newRow(kMenu[k] + 3) << k;
    }
    void everyButtonOfEveryPanelHasASpokenName()
    {
        QFETCH(int, menu);
        ConsoleCapture console;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(button_with_text(&window, kMenu[menu]));
        int buttons = 0;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            QAccessibleInterface* iface = accessible(button);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QVERIFY2(!spoken_name(button).isEmpty(), qPrintable(button->objectName()));
            ++buttons;
        }
        QVERIFY(buttons >= 6);
    }

    // The weather panel's search button only exists once an answer came.
    void weatherSearchButtonHasASpokenName()
    {
        testsupport::HttpsService service([](const testsupport::HttpRequest&) {
            return testsupport::HttpResponse::json(
                R"({"weather":[{"id":800}],"main":{"temp":18.4,"pressure":1015},"wind":{"speed":5.1,"deg":240},)"
                R"("sys":{"sunrise":1660015689,"sunset":1660070912},"name":"Wismar","cod":200})");
        });
        WeatherSettings settings;
        settings.api_key = "test-key";
        settings.origin = service.origin().toStdString();
        settings.ca_file = testsupport::HttpsService::ca_file().toStdString();
        ConsoleCapture console;
        WeatherPart panel(nullptr, "Wismar", settings);
        panel.show();
        QAbstractButton* search = button_with_text(&panel, "Suche Stadt");
        QVERIFY(search);
        QCOMPARE(spoken_name(search), QString("Suche Stadt"));
    }

    // The only buttons without text: their names say where they lead.
    void cardArrowsSayWhereTheyLead_data()
    {
        QTest::addColumn<int>("menu");
        QTest::newRow("sail") << 0;
        QTest::newRow("motor") << 1;
    }
    void cardArrowsSayWhereTheyLead()
    {
        QFETCH(int, menu);
        ConsoleCapture console;
        MainWindow window;
        window.show();
        click(button_with_text(&window, kMenu[menu]));
        auto* forward = window.current_panel()->findChild<QAbstractButton*>("button_forward");
        auto* back = window.current_panel()->findChild<QAbstractButton*>("button_back");
        QVERIFY(forward && back);
        QVERIFY(forward->text().isEmpty() && back->text().isEmpty());
        QCOMPARE(spoken_name(forward), QString::fromUtf8("Nächste Karte"));
        QCOMPARE(spoken_name(back), QString::fromUtf8("Vorherige Karte"));
    }

    // On every card of every topic the picture is named by the headline
    // shown above its text.
    void cardPictureIsNamedByItsHeadline_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("tab");
        for (int menu : {0, 1})
            for (int tab = 0; tab < 5; ++tab)
                QTest::newRow(qPrintable(QStringLiteral("%1 tab %2").arg(kMenu[menu] + 3).arg(tab + 1))) << menu << tab;
    }
    void cardPictureIsNamedByItsHeadline()
    {
        QFETCH(int, menu);
        QFETCH(int, tab);
        MainWindow window;
        window.show();
        ConsoleCapture console;
        click(button_with_text(&window, kMenu[menu]));
        click(button_with_text(window.current_panel(), visible_button_texts(window.current_panel(), 445).value(tab)));
        QWidget* panel = window.current_panel();
        auto* forward = panel->findChild<QAbstractButton*>("button_forward");
        for (int card = 0; card < 30; ++card) {
            auto* picture = panel->findChild<QLabel*>("label_image");
            const QString headline = panel->findChild<QLabel*>("label_headline")->text();
            QVERIFY(!headline.isEmpty());
            QCOMPARE(accessible(picture)->role(), QAccessible::Graphic);
            QCOMPARE(spoken_name(picture), headline);
            if (!forward->isVisible()) return;
            click(forward);
        }
        QFAIL("the topic never ended");
    }

    // Tab goes down the menu, along the tabs and through what the inner
    // view offers, left to right and top to bottom, and comes round again.
    void tabWalksMenuTabsAndViewInReadingOrder_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QStringList>("view");
        QTest::newRow("sail, card 1") << 0 << QStringList{QString::fromUtf8("Nächste Karte")};
        QTest::newRow("quiz, question 1") << 2 << QStringList{"answers"};
    }
    void tabWalksMenuTabsAndViewInReadingOrder()
    {
        QFETCH(int, menu);
        QFETCH(QStringList, view);
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ConsoleCapture console;
        click(button_with_text(&window, kMenu[menu]));
        QWidget* panel = window.current_panel();
        if (view == QStringList{"answers"}) {
            view.clear();
            for (const char* name : {"button_answer_one", "button_answer_two", "button_answer_three"})
                view << panel->findChild<QAbstractButton*>(name)->text();
        }
        QStringList expected;
        for (const char* label : kMenu) expected << QString::fromUtf8(label);
        expected << visible_button_texts(panel, 445) << view;
        QCOMPARE(tab_walk(window), trimmed(expected));
    }

    // Past the first card both arrows are stops, back before forward.
    void arrowsAreStopsLeftToRight()
    {
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ConsoleCapture console;
        click(window.current_panel()->findChild<QAbstractButton*>("button_forward"));
        const QStringList walk = tab_walk(window);
        QCOMPARE(walk.mid(walk.size() - 2),
                 (QStringList{QString::fromUtf8("Vorherige Karte"), QString::fromUtf8("Nächste Karte")}));
    }

    // Reached with Tab, a button is pressed by Space as by a click, and by a
    // screen reader through its press action.
    void spaceAndThePressActionActivateTheFocusedButton_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("tabs");  // Tab presses from the first menu button
        QTest::addColumn<bool>("byAction");
        QTest::addColumn<QString>("line");
        QTest::newRow("menu by Space") << 0 << 1 << false << "Button Engine Clicked!";
        QTest::newRow("menu by action") << 0 << 5 << true << "Button Donate Clicked!";
        QTest::newRow("sail tab by Space") << 0 << 7 << false << "Button Manoever Clicked!";
        QTest::newRow("quiz tab by action") << 2 << 9 << true << "Quiz Four Clicked!";
        QTest::newRow("arrow by Space") << 0 << 11 << false << "Button Forward Clicked!";
        QTest::newRow("answer by Space") << 2 << 11 << false << "Error";  // answer B, wrong for question 1
    }
    void spaceAndThePressActionActivateTheFocusedButton()
    {
        QFETCH(int, menu);
        QFETCH(int, tabs);
        QFETCH(bool, byAction);
        QFETCH(QString, line);
        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ConsoleCapture console;
        click(button_with_text(&window, kMenu[menu]));
        button_with_text(&window, kMenu[0])->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < tabs; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const qsizetype before = console.lines().size();
        QAccessibleInterface* focus = accessible(&window)->focusChild();
        QVERIFY(focus && focus->state().focused);
        if (byAction) {
            QAccessibleActionInterface* actions = focus->actionInterface();
            QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        // The press action clicks the way a short animation ends, a moment later.
        QTRY_COMPARE(console.lines().value(before), line);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

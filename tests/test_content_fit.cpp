// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the learning cards and quiz questions against the widgets that show them:
// table shapes, text markers and whether every text fits its box.
#include "constants/engine_constant.h"
#include "constants/quiz_constant.h"
#include "constants/sail_constant.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include <cstddef>
#include <iterator>
#include <vector>

namespace {

// The description box shows only its upper 130 px.
constexpr int kDescriptionWidth = 300;
constexpr int kDescriptionVisible = 130;
// An answer button is 255 px wide with 5 px padding on each side.
constexpr int kAnswerLineWidth = 245;
constexpr int kQuestionWidth = 300;

// Texts taken over word for word; they stand even where they overflow.
const QSet<QString>& fixedDescriptions()
{
    static const QSet<QString> texts{
        QStringLiteral("Das Boot steht mit dem Bug in Windrichtung und die Segel killen!"),
        QStringLiteral("Das Boot bewegt sich ca. 45 Grad zur Windrichtung und die Segel sind dichtgeholt!"),
        QStringLiteral("1. (SF:) Klar zur Wende! 2. (VS:) Ist klar! 3. (SF:) Ree! 4. (SF:) Neuer Kurs Am Wind!"),
        QStringLiteral("1. (SF:) Klar zum Beidrehen! 2. (VS:) Ist klar! 3. (SF:) Ree! Fier auf die Großschot! "
                       "4. (SF:) Luvruder!"),
        QStringLiteral("Wenn Sie den Wind von derselben Seite haben, muss das luvwärtige Boot dem leewärtigen "
                       "Boot ausweichen. Boot A. muss Boot B. ausweichen!"),
        QStringLiteral("(1) Topplicht 225° (2) Hecklicht 135° (3) Steuerbord Grün 112,5° (4) Backbord Rot "
                       "112,5° (Kurs Am Wind)"),
        QStringLiteral("Grün an grün und Rot an rot geht alles klar - hat keine Not!"),
        QStringLiteral("(A & B)- Liegeplatz für Kleinfahrzeuge - Sportboote"),
        QStringLiteral("(A)- Festmachen verboten (B)- Festmachen erlaubt"),
        QStringLiteral("Rechts vor Links! Boot A weicht aus!"),
        QStringLiteral("Beide nach Steuerbord!"),
        QStringLiteral("A- Schiff über 110 m Länge (2xTopplichter-weiß, Seitenlichter-rot/grün, Hecklicht-weiß)"),
        QStringLiteral("A- Nicht frei fahrende Fähre, Ketten- Seil- Gierfähren (Rundumlicht-weiß, "
                       "Rundumlicht-grün)"),
        QStringLiteral("Durchfahrt an beiden Seiten frei A- Nachts (rote Rundumlichter über weißen "
                       "Rundumlichtern) B- Tags (rot-weiße Flaggen)"),
        QStringLiteral("Durchfahrt Verboten!"),
        QStringLiteral("Durchfahrt Frei!"),
        QStringLiteral("(1) Ausfahrt verboten (2) Ausfahrt erlaubt"),
    };
    return texts;
}

const QSet<QString>& fixedQuestions()
{
    static const QSet<QString> texts{
        QStringLiteral("Welcher Kurs zum Wind wird hier gezeigt?"),
        QStringLiteral("Wie nennt man diese Segelstellung auch umgangssprachlich?"),
        QStringLiteral("Was ist mit den Segeln, beim Am Wind?"),
        QStringLiteral("Warum hat Boot B Vorfahrt?"),
        QStringLiteral("Wie heisst die Nummer 2 und wieviel Grad?"),
        QStringLiteral("Ich möchte eine Halse fahren, was muss ich tun?"),
        QStringLiteral("Bis wieviel Meter hat dieses Schiff?"),
        QStringLiteral("Was zeigen uns die Signale bei 1?"),
    };
    return texts;
}

using List = std::vector<const char*>;

template <std::size_t N>
List list(const char* const (&items)[N])
{
    return List(std::begin(items), std::end(items));
}

struct TopicTable {
    const char* name;
    List images;
    List titles;
    List descriptions;
    int expectedCount;
    const char* pathPrefix;
};

const std::vector<TopicTable>& topics()
{
    static const std::vector<TopicTable> all{
        {"sail 1 Wind", list(sail::itemOneImage), list(sail::itemOneTitle), list(sail::itemOneDescribe), 5,
         "media/UnterSegel/Wind/"},
        {"sail 2 Manöver", list(sail::itemTwoImage), list(sail::itemTwoTitle), list(sail::itemTwoDescribe), 6,
         "media/UnterSegel/Manoever/"},
        {"sail 3 Regeln", list(sail::itemThreeImage), list(sail::itemThreeTitle), list(sail::itemThreeDescribe), 4,
         "media/UnterSegel/Ausweichen/"},
        {"sail 4 Lichter", list(sail::itemFourImage), list(sail::itemFourTitle), list(sail::itemFourDescribe), 3,
         "media/UnterSegel/Positionslichter/"},
        {"sail 5 Gebote", list(sail::itemFiveImage), list(sail::itemFiveTitle), list(sail::itemFiveDescribe), 15,
         "media/UnterSegel/Achtung/"},
        {"motor 1 Regeln", list(engine::itemOneImage), list(engine::itemOneTitle), list(engine::itemOneDescribe), 3,
         "./media/UnterMotor/Ausweichen/"},
        {"motor 2 Schiffe", list(engine::itemTwoImage), list(engine::itemTwoTitle), list(engine::itemTwoDescribe), 10,
         "./media/UnterMotor/Berufsschiffe/"},
        {"motor 3 Signale", list(engine::itemThreeImage), list(engine::itemThreeTitle), list(engine::itemThreeDescribe),
         11, "./media/UnterMotor/TagNacht/"},
        {"motor 4 Brücken", list(engine::itemFourImage), list(engine::itemFourTitle), list(engine::itemFourDescribe), 5,
         "./media/UnterMotor/Bruecke/"},
        {"motor 5 Schleusen", list(engine::itemFiveImage), list(engine::itemFiveTitle), list(engine::itemFiveDescribe),
         3, "./media/UnterMotor/Schleusen/"},
    };
    return all;
}

struct QuizTable {
    const char* name;
    List images;
    List questions;
    List answers[3];
    const char* pathPrefix;
};

const std::vector<QuizTable>& quizzes()
{
    static const std::vector<QuizTable> all{
        {"quiz 1",
         list(quiz::questionOneImage),
         list(quiz::questionOne),
         {list(quiz::answerOneA), list(quiz::answerOneB), list(quiz::answerOneC)},
         "media/UnterSegel/"},
        {"quiz 2",
         list(quiz::questionTwoImage),
         list(quiz::questionTwo),
         {list(quiz::answerTwoA), list(quiz::answerTwoB), list(quiz::answerTwoC)},
         "media/UnterSegel/"},
        {"quiz 3",
         list(quiz::questionThreeImage),
         list(quiz::questionThree),
         {list(quiz::answerThreeA), list(quiz::answerThreeB), list(quiz::answerThreeC)},
         "media/UnterSegel/"},
        {"quiz 4",
         list(quiz::questionFourImage),
         list(quiz::questionFour),
         {list(quiz::answerFourA), list(quiz::answerFourB), list(quiz::answerFourC)},
         "media/UnterMotor/"},
    };
    return all;
}

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The font a QLabel really uses once its style sheet is applied.
QFont labelFont(const char* styleSheet)
{
    QLabel label;
    label.setStyleSheet(QString::fromLatin1(styleSheet));
    label.ensurePolished();
    return label.font();
}

int wrappedHeight(const QFont& font, int width, const QString& s)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignJustify, s).height();
}

}  // namespace

class ContentFit : public QObject {
    Q_OBJECT

private slots:
    void topicTables_data();
    void topicTables();
    void cardTexts_data();
    void cardTexts();
    void topicMarkers_data();
    void topicMarkers();
    void taughtCalls_data();
    void taughtCalls();
    void quizTables_data();
    void quizTables();
    void questions_data();
    void questions();
    void answers_data();
    void answers();
};

void ContentFit::topicTables_data()
{
    QTest::addColumn<int>("topic");
    for (std::size_t t = 0; t < topics().size(); ++t) QTest::newRow(topics()[t].name) << int(t);
}

void ContentFit::topicTables()
{
    QFETCH(int, topic);
    const TopicTable& table = topics()[topic];
    QCOMPARE(int(table.images.size()), table.expectedCount);
    QCOMPARE(table.titles.size(), table.images.size());
    QCOMPARE(table.descriptions.size(), table.images.size());
    for (const char* path : table.images) {
        const QString p = text(path);
        QVERIFY2(p.startsWith(QLatin1String(table.pathPrefix)), qPrintable(p));
        QVERIFY2(p.endsWith(QLatin1String(".png")), qPrintable(p));
    }
    // Motor topics and the sign topic carry one headline on every card.
    if (QByteArray(table.name).startsWith("motor") || table.expectedCount == 15) {
        for (const char* title : table.titles) QCOMPARE(text(title), text(table.titles.front()));
    }
}

void ContentFit::cardTexts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    for (const TopicTable& table : topics()) {
        for (std::size_t i = 0; i < table.descriptions.size(); ++i) {
            QTest::addRow("%s card %d", table.name, int(i + 1)) << text(table.titles[i]) << text(table.descriptions[i]);
        }
    }
}

void ContentFit::cardTexts()
{
    QFETCH(QString, title);
    QFETCH(QString, description);
    for (const QString& s : {title, description}) {
        QVERIFY(!s.isEmpty());
        QVERIFY2(!s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')), qPrintable(s));
        QCOMPARE(s.trimmed(), s);
    }
    if (fixedDescriptions().contains(description)) return;
    static const QFont font = labelFont("background-color: rgba(255, 255, 255, 0); font-size: 15pt;");
    const int height = wrappedHeight(font, kDescriptionWidth, description);
    QVERIFY2(height <= kDescriptionVisible, qPrintable(QStringLiteral("%1 px high: %2").arg(height).arg(description)));
}

void ContentFit::topicMarkers_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("description");
    const struct {
        int topic;
        const char* rule;
    } rules[] = {
        {0, "sentence"}, {1, "steps"},   {2, "boats"},   {4, "signs"},    {5, "sentence"},
        {6, "lights"},   {7, "signals"}, {8, "bridges"}, {9, "numbered"},
    };
    for (const auto& r : rules) {
        const TopicTable& table = topics()[r.topic];
        for (std::size_t i = 0; i < table.descriptions.size(); ++i)
            QTest::addRow("%s card %d", table.name, int(i + 1))
                << QString::fromLatin1(r.rule) << int(i + 1) << text(table.descriptions[i]);
    }
}

void ContentFit::topicMarkers()
{
    QFETCH(QString, rule);
    QFETCH(int, card);
    QFETCH(QString, description);
    const QString& d = description;
    const auto has = [&d](const char* part) { return d.contains(QString::fromUtf8(part)); };
    const auto before = [&d](const char* first, const char* second) {
        const int a = d.indexOf(QString::fromUtf8(first));
        return a >= 0 && d.indexOf(QString::fromUtf8(second), a) > a;
    };

    if (rule == QLatin1String("sentence")) {
        QVERIFY2(d.endsWith(QLatin1Char('!')), qPrintable(d));
    } else if (rule == QLatin1String("steps")) {
        // Steps 1., 2., ... in order, each opening with a tagged call; every call ends in "!".
        QVERIFY2(d.startsWith(QLatin1String("1. (")), qPrintable(d));
        int steps = 0;
        for (int at = 0; (at = d.indexOf(QStringLiteral("%1. (").arg(steps + 1), at)) >= 0;) ++steps;
        QVERIFY2(steps >= 3, qPrintable(d));
        static const QRegularExpression stepStart(QStringLiteral("\\d+\\. (?!\\((SF|VS):\\) )"));
        QVERIFY2(!d.contains(stepStart), qPrintable(d));
        static const QRegularExpression tag(QStringLiteral("(\\d+\\. )?\\((SF|VS):\\) "));
        int tags = 0;
        for (auto it = tag.globalMatch(d); it.hasNext(); it.next()) ++tags;
        const QStringList calls = d.split(tag, Qt::SkipEmptyParts);
        QCOMPARE(int(calls.size()), tags);
        for (const QString& call : calls) QVERIFY2(call.trimmed().endsWith(QLatin1Char('!')), qPrintable(call));
    } else if (rule == QLatin1String("boats")) {
        QVERIFY2(has("Boot A.") && has("Boot B."), qPrintable(d));
        QVERIFY2(d.endsWith(QLatin1Char('!')), qPrintable(d));
    } else if (rule == QLatin1String("signs")) {
        const bool both = d.startsWith(QLatin1String("(A & B)- ")) && !has("(B)- ");
        const bool apart = d.startsWith(QLatin1String("(A)- ")) && has(" (B)- ");
        QVERIFY2(both || apart, qPrintable(d));
    } else if (rule == QLatin1String("lights")) {
        QVERIFY2(d.startsWith(QLatin1String("A- ")), qPrintable(d));
        QVERIFY2(d.endsWith(QLatin1Char(')')), qPrintable(d));
    } else if (rule == QLatin1String("signals")) {
        if (card <= 3)
            QVERIFY2(d.startsWith(QLatin1String("A- ")), qPrintable(d));
        else if (card < 11)
            QVERIFY2(before(" A- Nachts ", " B- Tags "), qPrintable(d));
        else
            QVERIFY2(before(" A- Tags ", " B- Nachts ") && before(" B- Nachts ", " C- "), qPrintable(d));
    } else if (rule == QLatin1String("bridges")) {
        if (card <= 2)
            QVERIFY2(d.endsWith(QLatin1Char('!')) && d.count(QLatin1Char(' ')) == 1, qPrintable(d));
        else if (card <= 4)
            QVERIFY2(d.startsWith(QLatin1String("A- ")) && has(" B- "), qPrintable(d));
        else
            QVERIFY2(before("(1) ", "(2) ") && before("(5) ", "(6) "), qPrintable(d));
    } else if (rule == QLatin1String("numbered")) {
        QVERIFY2(before("(1) ", "(2) "), qPrintable(d));
    }
}

void ContentFit::taughtCalls_data()
{
    // The quizzes ask for these calls, so the manoeuvre cards must teach them.
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("call");
    QTest::newRow("casting off: first call") << 0 << QStringLiteral("1. (SF:) Klar zum Ablegen!");
    QTest::newRow("casting off: bow line ready") << 0 << QStringLiteral("(VS:) Vorleine ist klar!");
    QTest::newRow("gybe: jib across") << 2 << QStringLiteral("Fock über!");
    QTest::newRow("person overboard: quick-stop turn") << 3 << QStringLiteral("Q-Wende! Ree!");
    QTest::newRow("person overboard: person caught") << 3 << QStringLiteral("(VS:) Person gefasst!");
    QTest::newRow("coming alongside: bow line ready") << 4 << QStringLiteral("(VS:) Vorleine ist klar!");
    QTest::newRow("coming alongside: shooting up") << 4 << QStringLiteral("Aufschießer!");
    QTest::newRow("coming alongside: last call") << 4 << QStringLiteral("(VS:) Steg gefasst!");
}

void ContentFit::taughtCalls()
{
    QFETCH(int, card);
    QFETCH(QString, call);
    const QString d = text(sail::itemTwoDescribe[card]);
    QVERIFY2(d.contains(call), qPrintable(d));
    if (call == QLatin1String("(VS:) Steg gefasst!")) QVERIFY2(d.endsWith(call), qPrintable(d));
}

void ContentFit::quizTables_data()
{
    QTest::addColumn<int>("quiz");
    for (std::size_t q = 0; q < quizzes().size(); ++q) QTest::newRow(quizzes()[q].name) << int(q);
}

void ContentFit::quizTables()
{
    QFETCH(int, quiz);
    const QuizTable& table = quizzes()[quiz];
    QCOMPARE(int(table.images.size()), 10);
    QCOMPARE(int(table.questions.size()), 10);
    for (const List& answers : table.answers) QCOMPARE(int(answers.size()), 10);
    for (const char* path : table.images) {
        const QString p = text(path);
        QVERIFY2(p.startsWith(QLatin1String(table.pathPrefix)), qPrintable(p));
        QVERIFY2(p.endsWith(QLatin1String(".png")), qPrintable(p));
    }
}

void ContentFit::questions_data()
{
    QTest::addColumn<QString>("question");
    for (const QuizTable& table : quizzes()) {
        for (std::size_t i = 0; i < table.questions.size(); ++i)
            QTest::addRow("%s question %d", table.name, int(i + 1)) << text(table.questions[i]);
    }
}

void ContentFit::questions()
{
    QFETCH(QString, question);
    QVERIFY2(question.size() >= 19 && question.size() <= 65, qPrintable(question));
    QVERIFY2(question.endsWith(QLatin1Char('?')), qPrintable(question));
    QVERIFY2(!question.contains(QLatin1Char('\n')), qPrintable(question));
    if (fixedQuestions().contains(question)) return;
    static const QFont font = labelFont("background-color: rgba(255, 255, 255, 0); font-size: 15pt;");
    const int lines = wrappedHeight(font, kQuestionWidth, question) / QFontMetrics(font).lineSpacing();
    QVERIFY2(lines <= 2, qPrintable(QStringLiteral("%1 lines: %2").arg(lines).arg(question)));
}

void ContentFit::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("prefix");
    const char* const prefixes[] = {"A - ", "B - ", "C - "};
    for (const QuizTable& table : quizzes()) {
        for (int letter = 0; letter < 3; ++letter) {
            for (std::size_t i = 0; i < table.answers[letter].size(); ++i)
                QTest::addRow("%s question %d answer %c", table.name, int(i + 1), 'A' + letter)
                    << text(table.answers[letter][i]) << QString::fromLatin1(prefixes[letter]);
        }
    }
}

void ContentFit::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, prefix);
    QVERIFY2(answer.startsWith(prefix), qPrintable(answer));
    QVERIFY2(answer.endsWith(QLatin1Char('!')) || answer.endsWith(QLatin1String("!'")), qPrintable(answer));
    QVERIFY2(!answer.contains(QLatin1Char('\r')), qPrintable(answer));

    const QStringList lines = answer.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() <= 2, qPrintable(answer));
    if (lines.size() == 1) {
        QVERIFY2(answer.size() <= 37, qPrintable(answer));
    } else {
        QVERIFY2(lines[0].endsWith(QLatin1Char(' ')), qPrintable(answer));
        QVERIFY2(!lines[1].startsWith(QLatin1Char(' ')), qPrintable(answer));
        for (const QString& line : lines) QVERIFY2(line.size() <= 35, qPrintable(answer));
    }

    static const QFontMetrics metrics{QFont(QStringLiteral("Arial"), 12)};
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        QVERIFY2(width <= kAnswerLineWidth, qPrintable(QStringLiteral("%1 px wide: %2").arg(width).arg(line)));
    }
}

QTEST_MAIN(ContentFit)
#include "test_content_fit.moc"

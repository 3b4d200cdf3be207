// The test paper: drawn from a seed, laid out in pages, read back from its PDF by its text.
#include "exchange/ExportFormats.h"
#include "printing/TestPaper.h"
#include "support/PdfWords.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvin;
using testfiles::TestContent;

namespace {

// Forty questions with different answers, every third with given wrong answers (one of them
// with more than three), enough to fill several pages.
TestContent longTest()
{
    TestContent test;
    test.name = QStringLiteral("Capitals");
    for (int n = 1; n <= 40; ++n) {
        testfiles::TestQuestion question{QStringLiteral("Question %1:").arg(n),
                                         QStringLiteral("what is item %1?").arg(n),
                                         QStringLiteral("Answer %1").arg(n),
                                         {}};
        if (n % 3 == 0)
            question.wrongAnswers = {QStringLiteral("Wrong %1a").arg(n),
                                     QStringLiteral("Wrong %1b").arg(n)};
        if (n == 10)
            question.wrongAnswers = {"Ten a", "Ten b", "Ten c", "Ten d", "Ten e"};
        test.questions << question;
    }
    return test;
}

// The places in the test of a version's questions, in the order asked; -1 for a text the
// test does not hold.
QList<qsizetype> placesOf(const printing::PaperVersion &version, const TestContent &test)
{
    QList<qsizetype> places;
    for (const printing::PaperQuestion &printed : version.questions) {
        qsizetype place = -1;
        for (qsizetype i = 0; i < test.questions.size() && place < 0; ++i) {
            const auto &question = test.questions.at(i);
            if (testfiles::questionText(question.stationary, question.fluid) == printed.text)
                place = i;
        }
        places << place;
    }
    return places;
}

// Every text a paper shows, version by version: questions and their choices in order.
QStringList paperTexts(const printing::TestPaper &paper)
{
    QStringList out;
    for (const auto &version : paper.versions) {
        out << version.label;
        for (const auto &question : version.questions)
            out << question.text << QStringList(question.choices.begin(), question.choices.end())
                << printing::choiceLetter(question.correct);
    }
    return out;
}

struct PrintedQuestion
{
    QString text;
    QMap<QString, QString> choices; // letter -> text
    int page = 0;
    QMap<QString, int> choicePages;
};

struct PrintedVersion
{
    QMap<int, PrintedQuestion> questions; // by number
    QMap<int, QString> key;               // number -> letter
};

// The PDF's text, page by page; empty when pdftotext is missing.
QStringList pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Reads the versions back from the pages: a page that starts with a version's heading begins
// that version's questions; an "Answer key" page holds a version's key.
QMap<QString, PrintedVersion> readPrinted(const QStringList &pages, const QString &testName)
{
    static const QRegularExpression questionLine(QStringLiteral("^(\\d+)\\. (.+)$"));
    static const QRegularExpression choiceLine(QStringLiteral("^([A-D])\\. ?(.*)$"));
    static const QRegularExpression keyEntry(QStringLiteral("(\\d+)\\. ([A-D])\\b"));
    static const QRegularExpression heading(QStringLiteral("(Version [A-Z])"));
    QMap<QString, PrintedVersion> versions;
    QString current;
    int lastQuestion = 0;
    for (int page = 0; page < pages.size(); ++page) {
        const QStringList lines = pages.at(page).split(QLatin1Char('\n'));
        const QString first = lines.value(0).trimmed();
        const QString label = heading.match(first).captured(1);
        if (first.startsWith(QStringLiteral("Answer key: ") + testName)) {
            PrintedVersion &version = versions[label];
            for (const QString &line : lines.mid(1)) {
                auto entries = keyEntry.globalMatch(line);
                while (entries.hasNext()) {
                    const auto entry = entries.next();
                    version.key[entry.captured(1).toInt()] = entry.captured(2);
                }
            }
            continue;
        }
        if (first.startsWith(testName))
            current = label;
        PrintedVersion &version = versions[current];
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (const auto choice = choiceLine.match(line); choice.hasMatch() && lastQuestion) {
                PrintedQuestion &question = version.questions[lastQuestion];
                question.choices[choice.captured(1)] = choice.captured(2);
                question.choicePages[choice.captured(1)] = page;
            } else if (const auto asked = questionLine.match(line); asked.hasMatch()) {
                lastQuestion = asked.captured(1).toInt();
                version.questions[lastQuestion].text = asked.captured(2);
                version.questions[lastQuestion].page = page;
            }
        }
    }
    return versions;
}

} // namespace

class TestPaperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every version asks every question once, its answer among its choices at the place the
    // key gives, its given wrong answers (three of them when it has more) beside it; version A
    // asks in the test's order, the next in an order of its own.
    void versionsHoldEveryQuestionWithItsChoices()
    {
        const TestContent test = longTest();
        const printing::TestPaper paper = printing::makeTestPaper(test, {3, 11, true});
        QCOMPARE(paper.versions.size(), 3);
        QCOMPARE(paper.versions.at(0).label, QStringLiteral("Version A"));
        QCOMPARE(paper.versions.at(2).label, QStringLiteral("Version C"));
        QStringList orderB;
        for (const printing::PaperVersion &version : paper.versions) {
            QStringList texts;
            for (const printing::PaperQuestion &question : version.questions)
                texts << question.text;
            QStringList sorted = texts;
            QStringList expected;
            for (const auto &question : test.questions)
                expected << testfiles::questionText(question.stationary, question.fluid);
            if (&version == &paper.versions.first())
                QCOMPARE(texts, expected);
            else if (&version == &paper.versions.at(1))
                orderB = texts;
            std::sort(sorted.begin(), sorted.end());
            std::sort(expected.begin(), expected.end());
            QCOMPARE(sorted, expected);
            for (const printing::PaperQuestion &printed : version.questions) {
                const qsizetype slot = [&] {
                    for (qsizetype i = 0; i < test.questions.size(); ++i) {
                        const auto &q = test.questions.at(i);
                        if (testfiles::questionText(q.stationary, q.fluid) == printed.text)
                            return i;
                    }
                    return qsizetype(-1);
                }();
                const auto &question = test.questions.at(slot);
                QCOMPARE(printed.choices.at(printed.correct), question.answer);
                const QStringList choices(printed.choices.begin(), printed.choices.end());
                if (question.wrongAnswers.size() <= 3) {
                    for (const QString &wrong : question.wrongAnswers)
                        QVERIFY(choices.contains(wrong));
                } else {
                    int given = 0;
                    for (const QString &choice : choices)
                        given += question.wrongAnswers.contains(choice);
                    QCOMPARE(given, 3);
                }
                QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
            }
        }
        QStringList fileOrder;
        for (const auto &question : test.questions)
            fileOrder << testfiles::questionText(question.stationary, question.fluid);
        QVERIFY(orderB != fileOrder);
    }

    // A question's printed form: its parts as one text, the choices as drawn, the answer's
    // place where they hold it, and the last place when they do not hold it.
    void printsAQuestionWithItsDrawnChoices_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("correct");
        QTest::newRow("first") << QStringList{"Rome", "Oslo", "Lima", "Bern"} << 0;
        QTest::newRow("third") << QStringList{"Oslo", "Lima", "Rome", "Bern"} << 2;
        QTest::newRow("last") << QStringList{"Oslo", "Lima", "Bern", "Rome"} << 3;
        QTest::newRow("places left empty") << QStringList{"Oslo", "Rome", "", ""} << 1;
        QTest::newRow("not among them") << QStringList{"Oslo", "Lima", "Bern", "Kyiv"} << 3;
    }

    void printsAQuestionWithItsDrawnChoices()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, correct);
        const testfiles::TestQuestion question{QStringLiteral("The capital of"),
                                               QStringLiteral("Italy?"),
                                               QStringLiteral("Rome"),
                                               {QStringLiteral("Oslo")},
                                               false};
        std::array<QString, 4> drawn;
        std::copy(choices.begin(), choices.end(), drawn.begin());
        const printing::PaperQuestion printed = printing::paperQuestion(question, drawn);
        QCOMPARE(printed.text, QStringLiteral("The capital of Italy?"));
        QCOMPARE(printed.choices, drawn);
        QCOMPARE(printed.correct, correct);
    }

    void sameSeedSamePaper()
    {
        const TestContent test = longTest();
        const auto texts = [](const printing::TestPaper &paper) {
            QStringList out;
            for (const auto &version : paper.versions)
                for (const auto &question : version.questions)
                    out << question.text
                        << QStringList(question.choices.begin(), question.choices.end());
            return out;
        };
        // A test whose exam settings ask for a draw it cannot give prints as any other test.
        TestContent unfit = test;
        unfit.exam.questionsDrawn = int(test.questions.size()) + 1;
        QCOMPARE(paperTexts(printing::makeTestPaper(unfit, {3, 42, true})),
                 paperTexts(printing::makeTestPaper(test, {3, 42, true})));
        QCOMPARE(texts(printing::makeTestPaper(test, {2, 42, true})),
                 texts(printing::makeTestPaper(test, {2, 42, true})));
        QVERIFY(texts(printing::makeTestPaper(test, {2, 42, true})) !=
                texts(printing::makeTestPaper(test, {2, 43, true})));
    }

    // A test given as an exam of n drawn questions: every version asks n different questions
    // of the test, each version its own draw, version A in the test's order; each question's
    // key is its own answer; the same seed draws the same paper and another seed another. A
    // draw the test cannot give (more than it holds, fewer than a test needs) asks them all.
    void examDrawsItsQuestionsForEveryVersion_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("versions");
        QTest::addColumn<int>("asked");
        QTest::newRow("10 of 40 in one version") << 10 << 1 << 10;
        QTest::newRow("10 of 40 in four versions") << 10 << 4 << 10;
        QTest::newRow("all 40 drawn in three versions") << 40 << 3 << 40;
        QTest::newRow("fewest a test needs in 26 versions")
            << testfiles::MinQuestionsDrawn << 26 << testfiles::MinQuestionsDrawn;
        QTest::newRow("more than the test holds: every question") << 41 << 2 << 40;
        QTest::newRow("fewer than a test needs: every question")
            << testfiles::MinQuestionsDrawn - 1 << 2 << 40;
    }

    void examDrawsItsQuestionsForEveryVersion()
    {
        QFETCH(int, drawn);
        QFETCH(int, versions);
        QFETCH(int, asked);
        TestContent test = longTest();
        test.exam.questionsDrawn = drawn;
        const printing::TestPaper paper = printing::makeTestPaper(test, {versions, 7, true});
        QCOMPARE(paper.versions.size(), versions);
        QList<QList<qsizetype>> draws;
        for (const printing::PaperVersion &version : paper.versions) {
            const QList<qsizetype> places = placesOf(version, test);
            QCOMPARE(places.size(), asked);
            QList<qsizetype> sorted = places;
            std::sort(sorted.begin(), sorted.end());
            QVERIFY(!sorted.contains(-1));
            QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(),
                     "a question asked twice");
            if (&version == &paper.versions.first())
                QCOMPARE(places, sorted);
            for (qsizetype n = 0; n < places.size(); ++n) {
                const printing::PaperQuestion &question = version.questions.at(n);
                QCOMPARE(question.choices.at(question.correct),
                         test.questions.at(places.at(n)).answer);
            }
            draws << sorted;
        }
        // Each version draws anew: with fewer drawn than held, no two versions ask the same
        // questions (40 choose 10 makes a tie all but impossible, and the seed is fixed).
        if (asked < test.questions.size()) {
            for (qsizetype a = 0; a < draws.size(); ++a)
                for (qsizetype b = a + 1; b < draws.size(); ++b)
                    QVERIFY2(draws.at(a) != draws.at(b), "two versions drew the same questions");
        }
        if (versions > 1) {
            // Versions after A are in an order of their own, not the test's.
            const QList<qsizetype> placesB = placesOf(paper.versions.at(1), test);
            QVERIFY(!std::is_sorted(placesB.begin(), placesB.end()));
        }
        QCOMPARE(paperTexts(printing::makeTestPaper(test, {versions, 7, true})), paperTexts(paper));
        QVERIFY(paperTexts(printing::makeTestPaper(test, {versions, 8, true})) !=
                paperTexts(paper));
    }

    // The PDF, read by its text: each version shows every question and every choice, no
    // question is parted from its choices by a page break, and each key names, for each
    // number, the letter of that question's answer.
    void pdfShowsEveryQuestionAndAMatchingKey_data()
    {
        QTest::addColumn<int>("versions");
        QTest::addColumn<bool>("key");
        QTest::addColumn<int>("drawn"); // the exam's questions drawn; 0: every question
        QTest::newRow("one version with key") << 1 << true << 0;
        QTest::newRow("two versions with keys") << 2 << true << 0;
        QTest::newRow("two versions without keys") << 2 << false << 0;
        QTest::newRow("three versions of an exam of 12 drawn") << 3 << true << 12;
    }

    void pdfShowsEveryQuestionAndAMatchingKey()
    {
        QFETCH(int, versions);
        QFETCH(bool, key);
        QFETCH(int, drawn);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TestContent test = longTest();
        test.exam.questionsDrawn = drawn;
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("paper.pdf"));
        QString error;
        QVERIFY2(printing::writeTestPaperPdf(printing::makeTestPaper(test, {versions, 5, key}), pdf,
                                             &error),
                 qPrintable(error));
        const QStringList pages = pdfPages(pdf);
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.first().contains(QStringLiteral("Name: ____")));
        QVERIFY(pages.first().contains(QStringLiteral("Date: ____")));
        const QMap<QString, PrintedVersion> printed = readPrinted(pages, test.name);

        QStringList labels;
        for (int v = 0; v < versions; ++v)
            labels << (versions == 1 ? QString()
                                     : QStringLiteral("Version %1").arg(QChar('A' + v)));
        QCOMPARE(printed.keys(), labels);
        for (const QString &label : labels) {
            const PrintedVersion &version = printed[label];
            QCOMPARE(version.questions.size(), drawn ? drawn : test.questions.size());
            if (key)
                QCOMPARE(version.key.keys(), version.questions.keys());
            QCOMPARE(version.key.isEmpty(), !key);
            for (auto it = version.questions.begin(); it != version.questions.end(); ++it) {
                const PrintedQuestion &question = it.value();
                const auto original =
                    std::find_if(test.questions.begin(), test.questions.end(), [&](const auto &q) {
                        return testfiles::questionText(q.stationary, q.fluid) == question.text;
                    });
                QVERIFY2(original != test.questions.end(), qPrintable(question.text));
                QCOMPARE(question.choices.size(), 4);
                for (const int page : question.choicePages)
                    QCOMPARE(page, question.page);
                const QString answerLetter = question.choices.key(original->answer);
                QVERIFY2(!answerLetter.isEmpty(), qPrintable(question.text));
                if (original->wrongAnswers.size() <= 3) {
                    for (const QString &wrong : original->wrongAnswers)
                        QVERIFY(question.choices.values().contains(wrong));
                }
                if (key)
                    QCOMPARE(version.key.value(it.key()), answerLetter);
            }
        }
    }

    void unwritableFileFails()
    {
        QString error;
        QVERIFY(!printing::writeTestPaperPdf(printing::makeTestPaper(longTest(), {}),
                                             QStringLiteral("/nonexistent-folder/x/paper.pdf"),
                                             &error));
        QVERIFY(error.contains(QStringLiteral("paper.pdf")));
    }

    // Every page keeps 15 mm margins. A version's or a key's pages after its first are headed
    // with its name and "Page n of m", counted within it; its first page is not.
    void pagesKeepTheirMarginsAndAreHeaded_data()
    {
        QTest::addColumn<int>("versions");
        QTest::newRow("one version") << 1;
        QTest::newRow("two versions") << 2;
    }

    void pagesKeepTheirMarginsAndAreHeaded()
    {
        QFETCH(int, versions);
        if (!testing::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TestContent test = longTest();
        for (int n = 41; n <= 300; ++n)
            test.questions.append({QString(),
                                   QStringLiteral("what is item %1?").arg(n),
                                   QStringLiteral("Answer %1").arg(n),
                                   {}});
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("paper.pdf"));
        QVERIFY(
            printing::writeTestPaperPdf(printing::makeTestPaper(test, {versions, 5, true}), pdf));
        const QList<testing::PdfPage> pages = testing::pdfWordPages(pdf);
        QVERIFY(pages.size() >= 4 * versions);
        const qreal margin = testing::pointsOfMillimetres(15) - 1;
        static const QRegularExpression pageNumber(QStringLiteral("Page (\\d+) of (\\d+)$"));
        QStringList parts;         // the name of each part, from its first page's heading
        QList<int> partPages;      // how many pages each part has
        QList<int> announcedPages; // the m of its headers
        for (const testing::PdfPage &page : pages) {
            const QRectF words = page.wordsBox();
            QVERIFY(words.left() >= margin && words.top() >= margin);
            QVERIFY(words.right() <= page.size.width() - margin);
            QVERIFY(words.bottom() <= page.size.height() - margin);
            const QString header = page.textAbove(margin + 14);
            const auto numbered = pageNumber.match(header);
            if (!numbered.hasMatch()) {
                QVERIFY(page.text().startsWith(test.name) ||
                        page.text().startsWith(QStringLiteral("Answer key: ")));
                parts << page.textAbove(margin + 24);
                partPages << 1;
                announcedPages << 0;
                continue;
            }
            QVERIFY(!parts.isEmpty());
            QCOMPARE(numbered.captured(1).toInt(), ++partPages.last());
            QVERIFY2(parts.last().startsWith(header.left(header.indexOf(QStringLiteral(" Page")))),
                     qPrintable(header + QStringLiteral(" / ") + parts.last()));
            announcedPages.last() = numbered.captured(2).toInt();
        }
        QCOMPARE(parts.size(), 2 * versions);
        for (int part = 0; part < parts.size(); ++part) {
            if (partPages.at(part) > 1)
                QCOMPARE(announcedPages.at(part), partPages.at(part));
        }
        QVERIFY(partPages.first() > 1);
        if (versions == 2)
            QVERIFY(parts.at(1).contains(QStringLiteral("Version B")));
    }

    // A question with its choices that needs more than a page goes on over pages, whole, and
    // never below the bottom margin; the question after it starts where it ends.
    void aQuestionLongerThanAPageIsPrintedWhole()
    {
        if (!testing::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TestContent test = longTest();
        QStringList words;
        for (int k = 0; words.join(QLatin1Char(' ')).size() < 4000; ++k)
            words << QStringLiteral("long%1").arg(k);
        test.questions[2].stationary.clear();
        test.questions[2].fluid = words.join(QLatin1Char(' '));
        QStringList answerWords;
        for (int k = 0; answerWords.join(QLatin1Char(' ')).size() < 3000; ++k)
            answerWords << QStringLiteral("answer%1").arg(k);
        test.questions[2].answer = answerWords.join(QLatin1Char(' '));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("paper.pdf"));
        QVERIFY(printing::writeTestPaperPdf(printing::makeTestPaper(test, {1, 5, false}), pdf));
        const QList<testing::PdfPage> pages = testing::pdfWordPages(pdf);
        QStringList printed;
        const qreal margin = testing::pointsOfMillimetres(15) - 1;
        for (const testing::PdfPage &page : pages) {
            QVERIFY(page.wordsBox().bottom() <= page.size.height() - margin);
            for (const testing::PdfWord &word : page.words) {
                if (&page == &pages.first() || word.box.top() > margin + 14) // not the header
                    printed << word.text;
            }
        }
        const auto inOrder = [&printed](const QStringList &expected) {
            qsizetype at = printed.indexOf(expected.first());
            for (const QString &word : expected) {
                if (at < 0 || at >= printed.size() || printed.at(at) != word)
                    return false;
                ++at;
            }
            return true;
        };
        QVERIFY(inOrder(words));
        QVERIFY(inOrder(answerWords));
    }
};

QTEST_MAIN(TestPaperTest)
#include "tst_testpaper.moc"

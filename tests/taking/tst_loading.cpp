#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Timer.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QTest>

using namespace quorvin;
using quorvin::testing::pickTestFile;
using quorvin::testing::ProgramFixture;
using quorvin::testing::questionsWithAnswers;
using quorvin::testing::testFileBytes;
using quorvin::testing::writeTestFile;

class LoadingTest : public QObject
{
    Q_OBJECT

private:
    static QString testsFile(const QString &name)
    {
        return QStringLiteral("c:\\Test\\Tests\\") + name;
    }

    static bool isPermutation(const QStringList &values, int count)
    {
        QList<int> numbers;
        for (const QString &value : values)
            numbers << value.toInt();
        std::sort(numbers.begin(), numbers.end());
        for (int k = 0; k < count; ++k) {
            if (numbers.value(k) != k + 1)
                return false;
        }
        return values.size() == count;
    }

    // The window as start-up leaves it: no test, the three steps shown, nothing to start.
    static void verifyWaiting(app::QuorvinWindow *window)
    {
        auto &ui = window->form();
        QVERIFY(window->state().testloaded.isEmpty());
        QVERIFY(ui.Label6->isVisible());
        QVERIFY(ui.Label20->isVisible());
        QVERIFY(!ui.Label5->isVisible());
        QVERIFY(!ui.Frame1->isEnabled());
        QVERIFY(!ui.StartNext->isEnabled());
    }

private Q_SLOTS:
    void loadsThePickedTest()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &ui = window->form();
        auto &state = window->state();
        QList<testfiles::Record> questions = questionsWithAnswers({"a", "b", "c", "d", "e", "f"});
        const QStringList fileNumbers{"7", "3", "12", "1", "1", "x"};
        for (int k = 0; k < 6; ++k) {
            questions[k][0] = fileNumbers.at(k);
            questions[k][1] = QStringLiteral("Multiply : ");
        }
        fixture.writeFile(testsFile("mult.csv"), testFileBytes("  Times  Tables ", questions));

        QVERIFY(pickTestFile("mult.csv"));

        QCOMPARE(state.testloaded, QStringLiteral("DONE"));
        QCOMPARE(state.testlocationfile, QStringLiteral("c:\\Test\\Tests\\mult.csv"));
        QCOMPARE(state.resultslocation, QStringLiteral("c:\\Test\\Results\\"));
        QCOMPARE(ui.Label5->text(), QStringLiteral("  Times  Tables "));
        QCOMPARE(state.Data1.values().mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(state.Data2.at(5), QStringLiteral("Multiply : "));
        QVERIFY(isPermutation(state.random.values(), 6));
        QCOMPARE(state.Temp.values(), QStringList(6, QString()));
        for (int slot = 0; slot < 6; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            QCOMPARE(choices.count(state.Data4.at(slot)), 1);
            QVERIFY(!choices.contains(QString()));
        }
        QCOMPARE(fixture.doubles.random->seeds, 1);
        QCOMPARE(state.CurrentIndex, 0);
        QCOMPARE(state.LastIndex, 5);
        QCOMPARE(ui.QuestionNumber->text(), QStringLiteral("1"));
        QCOMPARE(ui.TotalNumber->text(), QStringLiteral("6"));
        for (QWidget *shown : QList<QWidget *>{
                 ui.Label5, ui.Label13, ui.QuestionNumber, ui.TotalNumber, ui.of, ui.AnswersCorrect,
                 ui.Text3, ui.Text4, ui.QuestionFluidBigger, ui.QuestionStationarySmaller})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget *hidden :
             QList<QWidget *>{ui.Label6, ui.Label7, ui.Label8, ui.Label20, ui.TotalQuestions})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(ui.Frame1->isEnabled());
        QVERIFY(!ui.Text1->isReadOnly());
        QVERIFY(!ui.StartNext->isEnabled()); // no name yet
        QVERIFY(window->statusNote()->text().isEmpty());
        QVERIFY(!window->Timer4()->isEnabled());

        // A second load without a reset does nothing.
        window->LoadTest(state.testlocationfile);
        QCOMPARE(fixture.doubles.random->seeds, 1);
    }

    void nameTypedBeforeTheLoadBringsStart()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        writeTestFile(fixture, testsFile("t.csv"), "T", 6);
        QTest::keyClicks(ui.Text1, QStringLiteral("Ann"));
        QVERIFY(!ui.StartNext->isEnabled());
        QVERIFY(pickTestFile("t.csv"));
        QVERIFY(ui.StartNext->isEnabled());
        QCOMPARE(ui.StartNext->text(), QStringLiteral("START"));
    }

    // Fewer than 6 questions end the program at once; nothing after that runs.
    void needsSixQuestions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ends");
        QTest::addColumn<QString>("total");
        QStringList seven{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("6 questions")
            << testFileBytes("T", quorvin::testing::numberedQuestions(6)) << 0 << "6";
        QTest::newRow("5 questions")
            << testFileBytes("T", quorvin::testing::numberedQuestions(5)) << 1 << "";
        seven[6] = "EOT";
        QTest::newRow("7th answer EOT leaves 6")
            << testFileBytes("T", questionsWithAnswers(seven)) << 0 << "6";
        seven[5] = "EOT";
        QTest::newRow("6th answer EOT leaves 5")
            << testFileBytes("T", questionsWithAnswers(seven)) << 1 << "";
        QTest::newRow("header named EOT")
            << testFileBytes("EOT", quorvin::testing::numberedQuestions(10)) << 1 << "";
    }

    void needsSixQuestions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, ends);
        QFETCH(QString, total);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.writeFile(testsFile("t.csv"), bytes);
        QVERIFY(pickTestFile("t.csv"));
        QCOMPARE(fixture.doubles.programEnd->ends, ends);
        if (ends) {
            QVERIFY(window->state().testloaded.isEmpty());
            QCOMPARE(fixture.doubles.random->seeds, 0);
            QCOMPARE(window->state().random.size(), 0);
            QVERIFY(window->statusNote()->text().isEmpty()); // silently
        } else {
            QCOMPARE(window->state().testloaded, QStringLiteral("DONE"));
            QCOMPARE(window->form().TotalNumber->text(), total);
        }
    }

    void sixHundredQuestionsGiveTheFirst498()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        writeTestFile(fixture, testsFile("long.csv"), "Long", 600);
        QVERIFY(pickTestFile("long.csv"));
        QCOMPARE(window->form().TotalNumber->text(), QStringLiteral("498"));
        QCOMPARE(window->state().LastIndex, 497);
        QCOMPARE(window->state().Data3.at(497), QStringLiteral("498 x 1"));
        QVERIFY(isPermutation(window->state().random.values(), 498));
    }

    void incompleteFileIsNotLoaded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray full = testFileBytes("T", quorvin::testing::numberedQuestions(8));
        const qsizetype endLine = full.lastIndexOf("\"EOT\"");
        QTest::newRow("no end record") << full.left(endLine);
        QTest::newRow("ends inside a record") << full.left(endLine - 7);
    }

    void incompleteFileIsNotLoaded()
    {
        QFETCH(QByteArray, bytes);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        fixture.writeFile(testsFile("cut.csv"), bytes);
        QVERIFY(pickTestFile("cut.csv"));
        verifyWaiting(window);
        QCOMPARE(window->state().Data1.size(), 0);
        QVERIFY(window->statusNote()->text().contains("c:\\Test\\Tests\\cut.csv"));
        QVERIFY(window->statusNote()->text().contains("not a complete test"));
        QCOMPARE(fixture.doubles.programEnd->ends, 0);

        // A complete test picked next loads, and the note about the other file goes.
        writeTestFile(fixture, testsFile("whole.csv"), "Whole", 6);
        QVERIFY(pickTestFile("whole.csv"));
        QCOMPARE(window->state().testloaded, QStringLiteral("DONE"));
        QVERIFY(window->statusNote()->text().isEmpty());
    }

    // The picker saw a test; by the deferred load the file has changed.
    void fileChangedBeforeTheDeferredLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("note");
        QTest::newRow("no longer a test") << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n")
                                          << false << "no longer a test";
        QTest::newRow("gone") << QByteArray() << true << "Could not open";
    }

    void fileChangedBeforeTheDeferredLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, remove);
        QFETCH(QString, note);
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        writeTestFile(fixture, testsFile("first.csv"), "First", 6);
        writeTestFile(fixture, testsFile("second.csv"), "Second", 6);
        QVERIFY(pickTestFile("first.csv"));
        QVERIFY(pickTestFile("second.csv"));
        QVERIFY(window->Timer4()->isEnabled());
        if (remove)
            QVERIFY(QFile::remove(fixture.hostPath(testsFile("second.csv"))));
        else
            fixture.writeFile(testsFile("second.csv"), bytes);

        QVERIFY(window->Timer4()->fire());

        verifyWaiting(window);
        QCOMPARE(window->state().Data1.size(), 0);
        QVERIFY2(window->statusNote()->text().contains(note),
                 qPrintable(window->statusNote()->text()));
        QCOMPARE(fixture.doubles.random->seeds, 1); // only the first test's load
    }

    void tickedCheck1KeepsTheSizeButtonsHidden_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void tickedCheck1KeepsTheSizeButtonsHidden()
    {
        QFETCH(bool, ticked);
        ProgramFixture fixture;
        fixture.start();
        auto &ui = fixture.mainWindow()->form();
        ui.Check1->setChecked(ticked);
        writeTestFile(fixture, testsFile("t.csv"), "T", 6);
        QVERIFY(pickTestFile("t.csv"));
        for (QWidget *button : {ui.QuestionStationaryBigger, ui.QuestionStationarySmaller,
                                ui.QuestionFluidBigger, ui.QuestionFluidSmaller})
            QCOMPARE(button->isVisible(), !ticked);
        QVERIFY(ui.QuestionNumber->isVisible());
    }

    void trueOrFalseTestLoadsWithTwoChoices()
    {
        ProgramFixture fixture;
        fixture.start();
        auto &state = fixture.mainWindow()->state();
        QStringList answers;
        for (int k = 0; k < 20; ++k)
            answers << (k % 2 ? "False" : "True");
        fixture.writeFile(testsFile("tf.csv"), testFileBytes("TF", questionsWithAnswers(answers)));
        QVERIFY(pickTestFile("tf.csv"));
        QCOMPARE(state.testloaded, QStringLiteral("DONE"));
        for (int slot = 0; slot < 20; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            choices.removeAll(QString());
            choices.sort();
            QCOMPARE(choices, (QStringList{"False", "True"}));
        }
    }

    void generateSelectionsClickDrawsTheChoices()
    {
        ProgramFixture fixture;
        fixture.start();
        auto *window = fixture.mainWindow();
        auto &state = window->state();
        writeTestFile(fixture, testsFile("t.csv"), "T", 8);
        QVERIFY(pickTestFile("t.csv"));
        for (int position = 1; position <= 4; ++position)
            state.selectionPosition(position).clear();
        const int draws = fixture.doubles.random->draws;

        window->form().GenerateSelections->click();

        QVERIFY(fixture.doubles.random->draws >= draws + 8 * 4);
        for (int slot = 0; slot < 8; ++slot) {
            QStringList choices;
            for (int position = 1; position <= 4; ++position)
                choices << state.selectionPosition(position).at(slot);
            QCOMPARE(choices.count(state.Data4.at(slot)), 1);
            QVERIFY(!choices.contains(QString()));
        }
    }
};

QTEST_MAIN(LoadingTest)
#include "tst_loading.moc"

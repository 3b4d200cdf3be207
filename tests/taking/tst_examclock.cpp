// An exam's clock and its draw of questions, on the run's model alone: whole seconds counted
// from the program's clock, the words at 5 and 1 minutes left, the time shown, and n questions
// drawn from the bank in file order.
#include "support/Doubles.h"
#include "taking/ExamClock.h"
#include "taking/QuestionOrder.h"
#include "taking/RunState.h"

#include <QSet>
#include <QTest>

using namespace quorvin::taking;

namespace {

const QDateTime Start(QDate(2026, 12, 14), QTime(9, 0));

RunState examWithSecondsLeft(int seconds)
{
    RunState run;
    run.exam.timeLimitMinutes = 20;
    run.secondsLeft = seconds;
    return run;
}

// A bank of `count` questions "Q1".. with answers "A1".., every third with a given wrong answer
// and every fourth closed.
RunState bank(int count, int drawn)
{
    RunState run;
    run.exam.questionsDrawn = drawn;
    run.FirstIndex = 0;
    run.LastIndex = count - 1;
    for (int slot = 0; slot < count; ++slot) {
        const QString n = QString::number(slot + 1);
        run.Data1.set(slot, n);
        run.Data2.set(slot, QStringLiteral("Stem ") + n);
        run.Data3.set(slot, QStringLiteral("Q") + n);
        run.Data4.set(slot, QStringLiteral("A") + n);
        run.GivenWrong << (slot % 3 == 0 ? QStringList{QStringLiteral("W") + n} : QStringList{});
        run.ClosedChoices << (slot % 4 == 0);
    }
    return run;
}

} // namespace

class ExamClockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: the seconds left at START, then readings at these milliseconds after START,
    // with the seconds left, the minutes told and whether the time is up after each.
    void readsWholeSeconds_data()
    {
        QTest::addColumn<int>("startLeft");
        QTest::addColumn<QList<int>>("readAtMs");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("told");
        QTest::addColumn<QList<bool>>("up");

        QTest::newRow("parts of a second carry over")
            << 1200 << QList<int>{999, 1000, 2500, 3000} << QList<int>{1200, 1199, 1198, 1197}
            << QList<int>{0, 0, 0, 0} << QList<bool>{false, false, false, false};
        QTest::newRow("a late tick loses nothing")
            << 1200 << QList<int>{10'000, 10'400} << QList<int>{1190, 1190} << QList<int>{0, 0}
            << QList<bool>{false, false};
        QTest::newRow("five minutes told once")
            << 302 << QList<int>{1000, 2000, 3000} << QList<int>{301, 300, 299}
            << QList<int>{0, 5, 0} << QList<bool>{false, false, false};
        QTest::newRow("one minute told once")
            << 62 << QList<int>{1000, 2000, 3000} << QList<int>{61, 60, 59} << QList<int>{0, 1, 0}
            << QList<bool>{false, false, false};
        QTest::newRow("a jump past both tells the nearer")
            << 400 << QList<int>{350'000} << QList<int>{50} << QList<int>{1} << QList<bool>{false};
        QTest::newRow("the last second runs out")
            << 2 << QList<int>{1000, 2000, 5000} << QList<int>{1, 0, 0} << QList<int>{0, 0, 0}
            << QList<bool>{false, true, true};
        QTest::newRow("a clock set back counts nothing")
            << 100 << QList<int>{-5000, 1000} << QList<int>{100, 99} << QList<int>{0, 0}
            << QList<bool>{false, false};
        QTest::newRow("a resumed exam goes on from its own seconds")
            << 75 << QList<int>{15'000} << QList<int>{60} << QList<int>{1} << QList<bool>{false};
    }

    void readsWholeSeconds()
    {
        QFETCH(int, startLeft);
        QFETCH(QList<int>, readAtMs);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, told);
        QFETCH(QList<bool>, up);
        RunState run = examWithSecondsLeft(startLeft);
        startExamClock(run, Start);
        QVERIFY(examClockRuns(run));
        for (qsizetype i = 0; i < readAtMs.size(); ++i) {
            const ClockReading reading = readExamClock(run, Start.addMSecs(readAtMs.at(i)));
            QCOMPARE(reading.secondsLeft, left.at(i));
            QCOMPARE(run.secondsLeft, left.at(i));
            QCOMPARE(reading.minutesCrossed, told.at(i));
            QCOMPARE(reading.timeUp, up.at(i));
        }
    }

    // Without a time limit there is no clock; a stopped clock keeps its seconds and a second
    // START does not start it over.
    void startsOnlyWithATimeLimit()
    {
        RunState practice;
        startExamClock(practice, Start);
        QVERIFY(!examClockRuns(practice));
        QVERIFY(!readExamClock(practice, Start.addSecs(3600)).timeUp);

        RunState exam = examWithSecondsLeft(600);
        startExamClock(exam, Start);
        readExamClock(exam, Start.addSecs(10));
        startExamClock(exam, Start.addSecs(20)); // runs already: the moment stays
        QCOMPARE(readExamClock(exam, Start.addSecs(30)).secondsLeft, 570);
        stopExamClock(exam);
        QVERIFY(!examClockRuns(exam));
        QCOMPARE(readExamClock(exam, Start.addSecs(500)).secondsLeft, 570);
    }

    void showsTheTimeLeft_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << "0:00";
        QTest::newRow("below a minute") << 9 << "0:09";
        QTest::newRow("minutes") << 1199 << "19:59";
        QTest::newRow("an hour") << 3600 << "1:00:00";
        QTest::newRow("the longest limit") << 36'000 << "10:00:00";
        QTest::newRow("below none") << -4 << "0:00";
    }

    void showsTheTimeLeft()
    {
        QFETCH(int, seconds);
        QTEST(timeLeftText(seconds), "shown");
    }

    // n questions of the bank, each at most once, in file order, each with its own parts,
    // given wrong answers and closed choices; over many loads every question comes up.
    void drawsQuestionsFromTheBank()
    {
        quorvin::testing::ScriptedRandom random;
        QSet<QString> seen;
        for (int load = 0; load < 200; ++load) {
            RunState run = bank(20, 6);
            drawExamQuestions(run, random);
            QCOMPARE(run.LastIndex, 5);
            QCOMPARE(run.Data1.size(), 0); // numbered afresh by the loader
            QCOMPARE(run.GivenWrong.size(), 6);
            QCOMPARE(run.ClosedChoices.size(), 6);
            int previous = 0;
            for (int slot = 0; slot <= run.LastIndex; ++slot) {
                const int number = run.Data3.at(slot).mid(1).toInt();
                QVERIFY2(number > previous, "drawn questions keep their file order, once each");
                previous = number;
                const QString n = QString::number(number);
                QCOMPARE(run.Data2.at(slot), QStringLiteral("Stem ") + n);
                QCOMPARE(run.Data4.at(slot), QStringLiteral("A") + n);
                QCOMPARE(run.GivenWrong.at(slot), (number - 1) % 3 == 0
                                                      ? QStringList{QStringLiteral("W") + n}
                                                      : QStringList{});
                QCOMPARE(run.ClosedChoices.at(slot), (number - 1) % 4 == 0);
                seen << n;
            }
            QCOMPARE(run.Data3.at(6), QString()); // nothing left beyond the draw
        }
        QCOMPARE(seen.size(), 20);
    }

    void drawsNothingWhenEveryQuestionIsAsked_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("no draw") << 0;
        QTest::newRow("as many as the bank") << 8;
        QTest::newRow("more than the bank") << 9;
    }

    void drawsNothingWhenEveryQuestionIsAsked()
    {
        QFETCH(int, drawn);
        quorvin::testing::ScriptedRandom random;
        RunState run = bank(8, drawn);
        drawExamQuestions(run, random);
        QCOMPARE(random.draws, 0);
        QCOMPARE(run.LastIndex, 7);
        QCOMPARE(run.Data3.at(7), QStringLiteral("Q8"));
        QCOMPARE(run.Data1.at(0), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(ExamClockTest)
#include "tst_examclock.moc"

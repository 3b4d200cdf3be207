/*
 * Checks how questions are numbered and how the order of asking is drawn. Each case fills a run
 * state through loadedState() and calls numberQuestions(); the drawing cases then call
 * drawQuestionOrder() with a ScriptedRandom, once with draws fixed by hand and once for larger
 * counts where only the properties of the result are checked.
 */
#include "support/Doubles.h"
#include "taking/QuestionOrder.h"
#include "taking/RunState.h"

#include <QTest>

using quorvin::taking::RunState;
using quorvin::testing::ScriptedRandom;
namespace taking = quorvin::taking;

class QuestionOrderTest : public QObject
{
    Q_OBJECT

private:
    // Sets only the file's numbers and the index limits; the order of asking is left for
    // numberQuestions() to prepare.
    static RunState loadedState(const QStringList &fileNumbers)
    {
        RunState state;
        for (qsizetype slot = 0; slot < fileNumbers.size(); ++slot)
            state.Data1.set(slot, fileNumbers.at(slot));
        state.FirstIndex = 0;
        state.LastIndex = int(fileNumbers.size()) - 1;
        return state;
    }

private Q_SLOTS:
    void numbersQuestionsInSlotOrder()
    {
        // Repeated, empty and non-numeric entries are all overwritten by the slot's own number,
        // and the order gets six empty entries.
        RunState state = loadedState({"7", "3", "12", "", "x", "7"});
        taking::numberQuestions(state);
        QCOMPARE(state.Data1.values(), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(state.random.values(), QStringList(6, QString()));
    }

    // With 6 questions a draw r lands on slot 6r rounded down; a draw on a taken slot is drawn
    // again.
    void drawsTheOrderAsWorkedOutByHand()
    {
        RunState state = loadedState(QStringList(6, "q"));
        taking::numberQuestions(state);
        ScriptedRandom random;
        // For example, 0.17 times 6 is 1.02, so slot 1, and 0.99 times 6 is 5.94, so slot 5.
        const QList<double> script{
            0.5,        // 1 -> slot 3
            0.5,  0.0,  // 2: slot 3 taken, -> slot 0
            0.99,       // 3 -> slot 5
            0.0,  0.17, // 4: slot 0 taken, -> slot 1
            0.34,       // 5 -> slot 2
            0.67,       // 6 -> slot 4
        };
        random.script(script);
        taking::drawQuestionOrder(state, random);
        // Read by slot: question 2 landed in slot 0, question 4 in slot 1, and so on.
        QCOMPARE(state.random.values(), (QStringList{"2", "4", "5", "1", "6", "3"}));
        // Six placements and two repeats make eight draws, so no draw is wasted or skipped.
        QCOMPARE(random.draws, int(script.size()));
    }

    void givesAPermutation_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("6") << 6;
        QTest::newRow("41") << 41;
        QTest::newRow("498") << 498;
    }

    void givesAPermutation()
    {
        QFETCH(int, count);
        RunState state = loadedState(QStringList(count, "q"));
        ScriptedRandom random;
        taking::numberQuestions(state);
        taking::drawQuestionOrder(state, random);
        QStringList order = state.random.values();
        QCOMPARE(order.size(), count);
        // Compared as numbers, because as text "10" would sort before "2".
        std::sort(order.begin(), order.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (int k = 0; k < count; ++k)
            QCOMPARE(order.at(k), QString::number(k + 1));
        // An untouched 1, 2, 3 order would pass every check above, so this one tells a draw from a
        // plain copy.
        QVERIFY(state.random.values() != state.Data1.values()); // drawn, not kept in order
    }
};

QTEST_GUILESS_MAIN(QuestionOrderTest)
#include "tst_questionorder.moc"

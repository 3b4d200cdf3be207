#include "support/Doubles.h"
#include "taking/ChoiceDrawing.h"
#include "taking/RunState.h"

#include <QSet>
#include <QTest>

using quorvin::taking::drawChoices;
using quorvin::taking::RunState;
using quorvin::testing::ScriptedRandom;

using Choices = QList<QStringList>; // per slot, the texts of positions 1 to 4

class ChoiceDrawingTest : public QObject
{
    Q_OBJECT

private:
    static RunState stateWithAnswers(const QStringList &answers)
    {
        RunState state;
        for (qsizetype slot = 0; slot < answers.size(); ++slot)
            state.Data4.set(slot, answers.at(slot));
        state.FirstIndex = 0;
        state.LastIndex = int(answers.size()) - 1;
        return state;
    }

    static QStringList choicesOf(RunState &state, int slot)
    {
        QStringList choices;
        for (int position = 1; position <= 4; ++position)
            choices << state.selectionPosition(position).at(slot);
        return choices;
    }

    static Choices allChoices(RunState &state)
    {
        Choices all;
        for (int slot = state.FirstIndex; slot <= state.LastIndex; ++slot)
            all << choicesOf(state, slot);
        return all;
    }

private Q_SLOTS:
    // The draws worked out by hand, value by value. With 6 slots a candidate draw r gives slot
    // Int(6r): 0.0 -> 0, 0.17 -> 1, 0.34 -> 2, 0.5 -> 3, 0.67 -> 4, 0.84 -> 5; the correct
    // position is Int(4r + 1): 0.0 -> 1, 0.25 -> 2, 0.5 -> 3, 0.75 -> 4.
    void drawsInTheGivenOrder_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<Choices>("expected");

        QTest::newRow("enough answers")
            << QStringList{"A", "B", "C", "D", "", "B"}
            << QList<double>{
                   // slot 0 ("A"): p = 3; for 1: own slot "A" rejected, empty rejected, "B";
                   // for 2: "B" (slot 5) equals position 1, then "D"; for 4: "C"
                   0.5, 0.0, 0.67, 0.17, 0.84, 0.5, 0.34,
                   // slot 1 ("B"): p = 1; for 2: "B" (slot 5) rejected, "C"; 3: "A"; 4: "D"
                   0.0, 0.84, 0.34, 0.0, 0.5,
                   // slot 2 ("C"): p = 4; for 1: "D"; for 2: "D" again rejected, "B";
                   // for 3: "B" (slot 5) rejected, "A"
                   0.75, 0.5, 0.5, 0.17, 0.84, 0.0,
                   // slot 3 ("D"): p = 2; for 1: "C"; 3: "A"; 4: "B"
                   0.25, 0.34, 0.0, 0.17,
                   // slot 4 (empty): p = 3; for 1: its own empty answer rejected, "A";
                   // for 2: "A" rejected, "D"; for 4: "B"
                   0.5, 0.67, 0.0, 0.0, 0.5, 0.84,
                   // slot 5 ("B"): p = 4; for 1: "B" (slot 1) rejected, "C"; for 2: "C"
                   // rejected, "A"; for 3: "D"
                   0.999, 0.17, 0.34, 0.34, 0.0, 0.5}
            << Choices{{"B", "D", "A", "C"}, {"B", "C", "A", "D"}, {"D", "B", "A", "C"},
                       {"C", "D", "A", "B"}, {"A", "D", "", "B"},  {"C", "A", "D", "B"}};

        // Too few different answers: what can be filled is filled in the same order, the
        // rest stays empty. Two slots: a candidate r gives slot Int(2r).
        QTest::newRow("true or false")
            << QStringList{"True", "False"}
            << QList<double>{// slot 0: p = 2; for 1: own "True" rejected, "False"
                             0.25, 0.0, 0.5,
                             // slot 1: p = 4; for 1: own "False" rejected, "True"
                             0.9, 0.7, 0.2}
            << Choices{{"False", "True", "", ""}, {"True", "", "", "False"}};
    }

    void drawsInTheGivenOrder()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<double>, script);
        QFETCH(Choices, expected);
        RunState state = stateWithAnswers(answers);
        ScriptedRandom random;
        random.script(script);

        drawChoices(state, random);

        QCOMPARE(allChoices(state), expected);
        QCOMPARE(random.draws, int(script.size())); // not one draw more or less
        QCOMPARE(random.seeds, 0);                  // the loader seeds, not the drawing
    }

    // What must hold after every drawing, over many different draw sequences.
    void keepsItsInvariants_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("all different") << QStringList{"16", "20", "24", "28", "32", "36", "40"};
        QTest::newRow("repeated answers")
            << QStringList{"red", "red", "blue", "green", "red", "blue", "yellow"};
        QTest::newRow("case and trailing blanks differ")
            << QStringList{"yes", "Yes", "yes ", "no", "No", "yes"};
        QTest::newRow("an empty answer") << QStringList{"1", "", "3", "4", "5", "6", ""};
    }

    void keepsItsInvariants()
    {
        QFETCH(QStringList, answers);
        const QSet<QString> testAnswers(answers.cbegin(), answers.cend());
        ScriptedRandom random;
        QSet<int> correctPositions;
        for (int run = 0; run < 200; ++run) {
            RunState state = stateWithAnswers(answers);
            drawChoices(state, random);
            for (int slot = 0; slot <= state.LastIndex; ++slot) {
                const QStringList choices = choicesOf(state, slot);
                const QString own = answers.at(slot);
                QCOMPARE(choices.count(own), 1);
                correctPositions.insert(int(choices.indexOf(own)));
                QStringList others = choices;
                others.removeOne(own);
                QCOMPARE(QSet<QString>(others.cbegin(), others.cend()).size(), 3);
                for (const QString &other : others) {
                    QVERIFY(!other.isEmpty());
                    QVERIFY(testAnswers.contains(other));
                }
            }
        }
        QCOMPARE(correctPositions, (QSet<int>{0, 1, 2, 3}));
    }

    void answersThatDifferOnlyInCaseOrBlanksStandSideBySide()
    {
        const QStringList answers{"yes", "Yes", "yes ", "no", "maybe", "never"};
        ScriptedRandom random;
        bool together = false;
        for (int run = 0; run < 200 && !together; ++run) {
            RunState state = stateWithAnswers(answers);
            drawChoices(state, random);
            const QStringList choices = choicesOf(state, 0);
            together = choices.contains("Yes") && choices.contains("yes ");
        }
        QVERIFY(together);
    }

    void fourDifferentAnswersAlwaysShowExactlyThose()
    {
        const QStringList answers{"A", "B", "C", "D", "A", "B", "C", "D", "A"};
        ScriptedRandom random;
        RunState state = stateWithAnswers(answers);
        drawChoices(state, random);
        for (int slot = 0; slot <= state.LastIndex; ++slot) {
            QStringList choices = choicesOf(state, slot);
            choices.sort();
            QCOMPARE(choices, (QStringList{"A", "B", "C", "D"}));
        }
    }

    // Fewer than three other answers: the drawing ends, with as many filled as there are.
    void tooFewAnswersLeavePositionsEmpty_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("filled");
        QStringList trueFalse;
        for (int k = 0; k < 20; ++k)
            trueFalse << (k % 2 ? "False" : "True");
        QTest::newRow("twenty true or false") << trueFalse << 2;
        QTest::newRow("six sharing two answers") << QStringList{"x", "y", "x", "y", "x", "y"} << 2;
        QTest::newRow("three answers") << QStringList{"a", "b", "c", "a", "b", "c"} << 3;
        QTest::newRow("one answer") << QStringList{"z", "z", "z", "z", "z", "z"} << 1;
    }

    void tooFewAnswersLeavePositionsEmpty()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, filled);
        ScriptedRandom random;
        for (int run = 0; run < 50; ++run) {
            RunState state = stateWithAnswers(answers);
            drawChoices(state, random);
            for (int slot = 0; slot <= state.LastIndex; ++slot) {
                QStringList choices = choicesOf(state, slot);
                QCOMPARE(choices.count(answers.at(slot)), 1);
                QCOMPARE(choices.count(QString()), 4 - filled);
                choices.removeAll(QString());
                QCOMPARE(QSet<QString>(choices.cbegin(), choices.cend()).size(), filled);
            }
        }
    }
};

QTEST_GUILESS_MAIN(ChoiceDrawingTest)
#include "tst_choicedrawing.moc"

#include "drawing/ChoiceDrawing.h"
#include "support/Doubles.h"
#include "taking/RunChoices.h"
#include "taking/RunState.h"

#include <QSet>
#include <QTest>

using quorvin::drawing::drawQuestionChoices;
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
    // 6r rounded down: 0.0 -> 0, 0.17 -> 1, 0.34 -> 2, 0.5 -> 3, 0.67 -> 4, 0.84 -> 5; the
    // correct position is 4r rounded down, plus 1: 0.0 -> 1, 0.25 -> 2, 0.5 -> 3, 0.75 -> 4.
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
    // One question's drawing with given wrong answers, worked out draw by draw. Six slots: a
    // candidate r gives slot Int(6r); among k given wrong answers still to place, r takes the
    // one at Int(kr).
    void drawsGivenWrongAnswersFirst_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QStringList>("expected");

        const QStringList fewer = {"19"};
        // p = 2; the only given one goes to position 1; then for 3: the question's own "20"
        // (slot 1) rejected, "24"; for 4: "24" again rejected, then "28"
        QTest::newRow("one given, two from the test")
            << fewer << QList<double>{0.25, 0.0, 0.17, 0.34, 0.34, 0.5}
            << QStringList{"19", "20", "24", "28"};
        // p = 4; given taken in the order drawn: "b" (index 1 of 3), "c" (index 1 of 2), "a"
        QTest::newRow("three given")
            << QStringList{"a", "b", "c"} << QList<double>{0.8, 0.4, 0.6, 0.0}
            << QStringList{"b", "c", "a", "20"};
        // p = 1; from five given: index 4 "e", index 0 "a", index 2 "d" of the rest
        QTest::newRow("more than three: three drawn")
            << QStringList{"a", "b", "c", "d", "e"} << QList<double>{0.0, 0.9, 0.1, 0.9}
            << QStringList{"20", "e", "a", "d"};
        // The given ones that cannot be shown are passed over: an empty one, the answer itself
        // and a repeat. p = 3; "x" to position 1; for 2: the own "20" rejected, "16"; for 4:
        // "24"
        QTest::newRow("empty, own answer and repeats passed over")
            << QStringList{"", "20", "x", "x"} << QList<double>{0.5, 0.0, 0.17, 0.0, 0.34}
            << QStringList{"x", "16", "20", "24"};
        // A given one equal to another question's answer is not drawn again from the test.
        // p = 1; "16" to position 2; for 3: "16" (slot 0) rejected, "24"; for 4: "28"
        QTest::newRow("a given one that is also an answer of the test")
            << QStringList{"16"} << QList<double>{0.0, 0.0, 0.0, 0.34, 0.5}
            << QStringList{"20", "16", "24", "28"};
    }

    void drawsGivenWrongAnswersFirst()
    {
        QFETCH(QStringList, given);
        QFETCH(QList<double>, script);
        QFETCH(QStringList, expected);
        const QStringList answers{"16", "20", "24", "28", "32", "36"};
        ScriptedRandom random;
        random.script(script);

        const auto choices = drawQuestionChoices(1, answers, given, random);

        QCOMPARE(QStringList(choices.cbegin(), choices.cend()), expected);
        QCOMPARE(random.draws, int(script.size()));
    }

    // Over many draws: the answer once, three different texts beside it, given ones first and
    // always all of them when there are three or fewer, the rest from the test.
    void givenWrongAnswersKeepTheInvariants_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("filled");

        const QStringList times{"16", "20", "24", "28", "32", "36"};
        QTest::newRow("one given") << times << QStringList{"21"} << 4;
        QTest::newRow("three given") << times << QStringList{"21", "22", "23"} << 4;
        QTest::newRow("nine given")
            << times << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << 4;
        QTest::newRow("given ones among the test's answers")
            << times << QStringList{"24", "28"} << 4;
        // true or false: the given one fills what the test's answers cannot
        QTest::newRow("true or false with one given")
            << QStringList{"True", "False", "True", "False", "True", "False"}
            << QStringList{"Maybe"} << 3;
        QTest::newRow("one answer only, two given")
            << QStringList{"z", "z", "z", "z", "z", "z"} << QStringList{"y", "x"} << 3;
    }

    void givenWrongAnswersKeepTheInvariants()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, given);
        QFETCH(int, filled);
        ScriptedRandom random;
        QSet<int> correctPositions;
        QSet<QString> shownGiven;
        for (int run = 0; run < 300; ++run) {
            const auto drawn = drawQuestionChoices(0, answers, given, random);
            QStringList choices(drawn.cbegin(), drawn.cend());
            QCOMPARE(choices.count(answers.at(0)), 1);
            correctPositions.insert(int(choices.indexOf(answers.at(0))));
            QCOMPARE(choices.count(QString()), 4 - filled);
            choices.removeAll(QString());
            QCOMPARE(QSet<QString>(choices.cbegin(), choices.cend()).size(), filled);
            int givenShown = 0;
            for (const QString &choice : std::as_const(choices)) {
                if (choice == answers.at(0))
                    continue;
                if (given.contains(choice)) {
                    ++givenShown;
                    shownGiven.insert(choice);
                } else {
                    QVERIFY(answers.contains(choice));
                }
            }
            QCOMPARE(givenShown, int(std::min<qsizetype>(3, given.size())));
        }
        QCOMPARE(correctPositions, (QSet<int>{0, 1, 2, 3}));
        QCOMPARE(shownGiven, QSet<QString>(given.cbegin(), given.cend())); // each drawn in time
    }

    // The run's drawing with given wrong answers for some slots: those slots take them, the
    // others draw from the test's answers, one random sequence through them all.
    void drawsTheRunWithGivenWrongAnswers()
    {
        const QStringList answers{"A", "B", "C", "D", "E", "F"};
        RunState state = stateWithAnswers(answers);
        ScriptedRandom random;
        // slot 0: p = 1, "x" to 2; for 3: "B"; for 4: "C"
        // slot 1: p = 4; for 1: "A"; for 2: "C"; for 3: "D"
        // slot 2: p = 1; "A", "B", "D"; slots 3 to 5: p = 1; "A", "B", "C"
        random.script({0.0, 0.0, 0.17, 0.34, 0.75, 0.0, 0.34, 0.5,  0.0, 0.0, 0.17, 0.5,
                       0.0, 0.0, 0.17, 0.34, 0.0,  0.0, 0.17, 0.34, 0.0, 0.0, 0.17, 0.34});
        drawChoices(state, random, {{"x"}, {}});
        QCOMPARE(allChoices(state), (Choices{{"A", "x", "B", "C"},
                                             {"A", "C", "D", "B"},
                                             {"C", "A", "B", "D"},
                                             {"D", "A", "B", "C"},
                                             {"E", "A", "B", "C"},
                                             {"F", "A", "B", "C"}}));
        QVERIFY(random.scriptUsedUp());
        QCOMPARE(random.draws, 24);
    }

    // A question with closed choices shows its answer and its given wrong answers only, in the
    // first positions, the answer at each of them in turn; never another question's answer.
    void closedChoicesOfferOnlyTheGivenOnes_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<int>("filled");
        QTest::newRow("true or false") << QStringList{"False"} << 2;
        QTest::newRow("two given") << QStringList{"y", "x"} << 3;
        QTest::newRow("five given: three drawn") << QStringList{"1", "2", "3", "4", "5"} << 4;
    }

    void closedChoicesOfferOnlyTheGivenOnes()
    {
        QFETCH(QStringList, given);
        QFETCH(int, filled);
        const QStringList answers{"True", "B", "C", "D", "E", "F"};
        ScriptedRandom random;
        QSet<int> correctPositions;
        for (int run = 0; run < 200; ++run) {
            const auto drawn =
                drawQuestionChoices(0, answers, given, random, quorvin::drawing::Choices::Closed);
            const QStringList choices(drawn.cbegin(), drawn.cend());
            QCOMPARE(choices.mid(filled), QStringList(4 - filled));
            QCOMPARE(choices.count(QStringLiteral("True")), 1);
            correctPositions.insert(int(choices.indexOf(QStringLiteral("True"))));
            const QStringList wrong = choices.mid(0, filled);
            QCOMPARE(QSet<QString>(wrong.cbegin(), wrong.cend()).size(), filled);
            for (const QString &choice : wrong)
                QVERIFY2(choice == u"True" || given.contains(choice), qPrintable(choice));
        }
        QCOMPARE(correctPositions.size(), filled);
    }

    // The run's drawing closes the slots it is told to and no other.
    void drawsTheRunWithClosedChoices()
    {
        const QStringList answers{"True", "False", "C", "D", "E", "F"};
        RunState state = stateWithAnswers(answers);
        ScriptedRandom random;
        drawChoices(state, random, {{"False"}, {"True"}}, {true, false});
        QCOMPARE(choicesOf(state, 0).mid(2), (QStringList{QString(), QString()}));
        QVERIFY(!choicesOf(state, 1).contains(QString()));
        QVERIFY(choicesOf(state, 1).contains(QStringLiteral("True")));
    }

    // Without given wrong answers the run's drawing is the program's as it always was.
    void drawsAsBeforeWithoutGivenWrongAnswers()
    {
        const QStringList answers{"16", "20", "24", "28", "32", "36", "", "20"};
        RunState before = stateWithAnswers(answers);
        RunState after = stateWithAnswers(answers);
        ScriptedRandom first;
        ScriptedRandom second;
        drawChoices(before, first);
        drawChoices(after, second, {{}, {}, {}});
        QCOMPARE(allChoices(after), allChoices(before));
        QCOMPARE(second.draws, first.draws);
    }
};

QTEST_GUILESS_MAIN(ChoiceDrawingTest)
#include "tst_choicedrawing.moc"

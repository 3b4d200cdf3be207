/*
 * Checks two lookups on a run state built by hand, without a window or a file: which slot is shown
 * at a position, and which answer belongs to a fluid part. run() fills the columns and the index
 * limits, and the tests then change single values to reach the edge cases. A position with no
 * usable number gives -1, and a fluid part that is not found gives an empty optional.
 */
#include "taking/QuestionLookup.h"
#include "taking/RunState.h"

#include <QTest>

#include <optional>

using quorvin::taking::RunState;
namespace taking = quorvin::taking;

// Needed for QTest data columns of this type. The optional lets a row expect "not found" as
// something other than an empty answer.
Q_DECLARE_METATYPE(std::optional<QString>)

class QuestionLookupTest : public QObject
{
    Q_OBJECT

private:
    // A run holding rows of fluid part and answer in slots 0 to N-1, numbered 1 to N, with
    // `order` as the order of asking.
    static RunState run(const QList<QPair<QString, QString>> &rows, const QStringList &order = {})
    {
        // Without an order, the "random" column stays empty, which is enough for lookups that do
        // not read it.
        RunState state;
        for (int slot = 0; slot < rows.size(); ++slot) {
            state.Data1.set(slot, QString::number(slot + 1));
            state.Data3.set(slot, rows.at(slot).first);
            state.Data4.set(slot, rows.at(slot).second);
        }
        for (int position = 0; position < order.size(); ++position)
            state.random.set(position, order.at(position));
        // The lookups search from FirstIndex to LastIndex inclusive, so both must match the rows
        // just stored.
        state.FirstIndex = 0;
        state.LastIndex = int(rows.size()) - 1;
        return state;
    }

private Q_SLOTS:
    void shownSlotAt_data();
    void shownSlotAt();
    void answerByFluidPart_data();
    void answerByFluidPart();
    void lookupStaysWithinTheLoadedSlots();
};

void QuestionLookupTest::shownSlotAt_data()
{
    QTest::addColumn<QStringList>("numbers"); // Data1, or the order of asking in "Random"
    QTest::addColumn<bool>("inOrder");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    const QStringList order = {"3", "1", "2"};
    QTest::newRow("in order, first") << QStringList{"1", "2", "3"} << true << 0 << 0;
    QTest::newRow("in order, last") << QStringList{"1", "2", "3"} << true << 2 << 2;
    // The number found at the position is used as a slot counted from 1: position 0 holds "2", so
    // slot 1 is shown.
    QTest::newRow("in order follows Data1") << QStringList{"2", "3", "1"} << true << 0 << 1;
    // Position 0 of the order holds "3", which is slot 2; position 1 holds "1", which is slot 0.
    QTest::newRow("random, first") << order << false << 0 << 2;
    QTest::newRow("random, middle") << order << false << 1 << 0;
    // "x" gives no slot and position 5 lies beyond the three entries; both must answer -1 rather
    // than some valid slot.
    QTest::newRow("random, no number") << QStringList{"x", "1", "2"} << false << 0 << -1;
    QTest::newRow("random, past the order") << order << false << 5 << -1;
}

void QuestionLookupTest::shownSlotAt()
{
    QFETCH(QStringList, numbers);
    QFETCH(bool, inOrder);
    QFETCH(int, position);
    QFETCH(int, slot);
    RunState state = run({{"a", "A"}, {"b", "B"}, {"c", "C"}}, inOrder ? QStringList{} : numbers);
    // For rows in order, the numbers replace the 1 to 3 that run() put into Data1. For random
    // rows, they went into the order of asking and Data1 keeps its plain numbering.
    if (inOrder) {
        for (int k = 0; k < numbers.size(); ++k)
            state.Data1.set(k, numbers.at(k));
    }
    QCOMPARE(taking::shownSlotAt(state, position, inOrder), slot);
}

void QuestionLookupTest::answerByFluidPart_data()
{
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("first row") << "Alabama" << std::optional<QString>("Montgomery");
    QTest::newRow("last row") << "Colorado" << std::optional<QString>("Denver");
    // Dakota stands in slots 1 and 3, with Bismarck and then Pierre; the later slot decides.
    QTest::newRow("shared fluid part: the last row wins")
        << "Dakota" << std::optional<QString>("Pierre");
    QTest::newRow("no such fluid part") << "Texas" << std::optional<QString>();
    QTest::newRow("exact text only") << "alabama" << std::optional<QString>();
    QTest::newRow("an empty fluid part matches an empty row")
        << "" << std::optional<QString>("Nothing");
}

void QuestionLookupTest::answerByFluidPart()
{
    QFETCH(QString, fluid);
    QFETCH(std::optional<QString>, answer);
    const RunState state = run({{"Alabama", "Montgomery"},
                                {"Dakota", "Bismarck"},
                                {"", "Nothing"},
                                {"Dakota", "Pierre"},
                                {"Colorado", "Denver"}});
    QCOMPARE(taking::answerByFluidPart(state, fluid), answer);
}

void QuestionLookupTest::lookupStaysWithinTheLoadedSlots()
{
    RunState state = run({{"a", "A"}, {"b", "B"}, {"a", "later"}});
    // Slot 2 also holds "a" and, being later, would win with "later" if the search went past
    // LastIndex.
    state.LastIndex = 1; // slot 2 is left over from an earlier, longer test
    QCOMPARE(taking::answerByFluidPart(state, "a"), std::optional<QString>("A"));
    // Only slot 1 with "b" is left in range, so the "a" in slot 0 must not be found.
    state.FirstIndex = 1;
    QCOMPARE(taking::answerByFluidPart(state, "a"), std::optional<QString>());
}

// Plain data only, so no application object is created.
QTEST_APPLESS_MAIN(QuestionLookupTest)
#include "tst_questionlookup.moc"

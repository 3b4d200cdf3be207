/*
 * Gathers source tests into WorkLists with gatherTest and writes them out as one test with
 * writeCombinedTest, checking the lists, the outcome and the bytes of the file. The lists and a
 * separate running count are handed from call to call: each gathered test adds its questions at
 * the end and raises the count, and the writer numbers them by their place. Wrong answers, closed
 * choices and exam settings follow the end record of a source and go through the same lists. A
 * source that is refused must leave the lists and the count as they were.
 */
#include "combining/CombineStep.h"
#include "platform/Services.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "testfiles/RecordReader.h"

#include <QTest>

using namespace quorvin;
using combining::SourceOutcome;
using combining::WorkLists;
using quorvin::testing::testFileBytes;

// Needed for the outcome column of the data table, which stores its values as QVariants.
Q_DECLARE_METATYPE(SourceOutcome)

namespace {

const QString Source = QStringLiteral("c:\\Test\\Tests\\source.csv");

// The gathered questions, each as its three texts joined by "|".
QStringList gatheredRows(const WorkLists &lists, qsizetype totalCount)
{
    // Only the slots below totalCount are read, so a list longer than the count would not show
    // here; the first test compares the two sizes separately.
    QStringList rows;
    for (qsizetype slot = 0; slot < totalCount; ++slot) {
        const testfiles::TestQuestion &question = lists.gathered.questions.at(slot);
        rows << QStringList{question.stationary, question.fluid, question.answer}.join(
            QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Most of these tests call the combining functions directly, with files in a ProgramFixture and no
// window, so the test itself keeps the lists and the count that a caller has to keep in step.
class CombineStepTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gathersTheQuestionRowsOfOneTest_data()
    {
        // When this is false the file is not written at all, which differs from a file that is
        // there but empty.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SourceOutcome>("outcome");
        QTest::addColumn<QStringList>("added");

        // Also the base of the two cut files below, which are this one ended early.
        const QByteArray twoRows =
            testFileBytes("Capitals", {{"1", "The Capital of : ", "Alabama", "Montgomery"},
                                       {"2", "The Capital of : ", "Alaska", "Juneau"}});
        QTest::newRow("a test") << true << twoRows << SourceOutcome::Gathered
                                << QStringList{"The Capital of : |Alabama|Montgomery",
                                               "The Capital of : |Alaska|Juneau"};
        // The question's own number, 9, is not gathered, and commas and apostrophes inside quoted
        // fields come through unchanged.
        QTest::newRow("fields as read")
            << true << testFileBytes("T", {{"9", "Who's : ", "Paris, France", "it's, yes"}})
            << SourceOutcome::Gathered << QStringList{"Who's : |Paris, France|it's, yes"};
        // A header followed directly by the end record is a proper test: the outcome is Gathered
        // with nothing added, not a failure.
        QTest::newRow("no questions")
            << true << testFileBytes("Empty", {}) << SourceOutcome::Gathered << QStringList{};
        // A test named EOT has that text in its header, which already counts as the end: its
        // question is not gathered, yet the outcome is Gathered.
        QTest::newRow("header holds EOT") << true << testFileBytes("EOT", {{"1", "a", "b", "c"}})
                                          << SourceOutcome::Gathered << QStringList{};
        // The end is recognised by EOT in the answer field too, not only in the first. Row 2 is
        // therefore taken as the end record and not stored, and row 3 is never reached, leaving
        // a|b|c alone.
        QTest::newRow("an answer EOT ends the test")
            << true
            << testFileBytes("T",
                             {{"1", "a", "b", "c"}, {"2", "d", "e", "EOT"}, {"3", "f", "g", "h"}})
            << SourceOutcome::Gathered << QStringList{"a|b|c"};
        QTest::newRow("results file")
            << true << QByteArray("\"BOR\",\"Capitals\",\"Ann\",\"100\"\r\n\"EOR\",,,\r\n")
            << SourceOutcome::NotATest << QStringList{};
        // The marker is compared with its case, so "bot" does not open a test even though the rest
        // of the file is well formed.
        QTest::newRow("small letters") << true
                                       << QByteArray("\"bot\",\"T\",\"Question\",\"Answer\"\r\n"
                                                     "\"1\",\"a\",\"b\",\"c\"\r\n\"EOT\",,,\r\n")
                                       << SourceOutcome::NotATest << QStringList{};
        // The BOT marker alone is not enough: a header of two fields where four belong is no test.
        QTest::newRow("cut inside its header")
            << true << QByteArray("\"BOT\",\"T\"") << SourceOutcome::NotATest << QStringList{};
        QTest::newRow("empty file")
            << true << QByteArray() << SourceOutcome::NotATest << QStringList{};
        // Both question lines are whole and only the end record is lacking, yet neither question
        // is kept: a test is gathered completely or not at all.
        QTest::newRow("no end record") << true << twoRows.left(twoRows.indexOf("\"EOT\""))
                                       << SourceOutcome::Incomplete << QStringList{};
        // The cut falls after the second field of question 2. The first question was read in full
        // and must still not stay in the lists.
        QTest::newRow("cut inside a record") << true << twoRows.left(twoRows.indexOf("\"Alaska\""))
                                             << SourceOutcome::Incomplete << QStringList{};
        QTest::newRow("missing") << false << QByteArray() << SourceOutcome::Unreadable
                                 << QStringList{};
    }

    void gathersTheQuestionRowsOfOneTest()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(SourceOutcome, outcome);
        QFETCH(QStringList, added);
        quorvin::testing::ProgramFixture fixture;
        if (present)
            fixture.writeFile(Source, bytes);

        // One question is gathered already: the test's rows come after it.
        WorkLists lists;
        lists.gathered.questions.append({QStringLiteral("Multiply : "),
                                         QStringLiteral("4 x 4"),
                                         QStringLiteral("16"),
                                         {},
                                         false});
        // Has to agree with the one question put in above, since new rows are placed and counted
        // from here.
        qsizetype totalCount = 1;

        QCOMPARE(combining::gatherTest(Source, lists, totalCount), outcome);
        // For the refused files the added rows are empty, so this checks that the question from
        // before is still there and alone.
        QCOMPARE(gatheredRows(lists, totalCount),
                 QStringList{QStringLiteral("Multiply : |4 x 4|16")} + added);
        // No row of an incomplete test may be left in the list beyond the count.
        QCOMPARE(lists.gathered.questions.size(), totalCount);
    }

    // The counts go 3, 4, 5. Rows a2 and a3 of the longer test must not turn up again behind b1,
    // as they would if a work list kept them from one call to the next.
    void aShorterTestAfterALongerOneGathersOnlyItsOwnRows()
    {
        quorvin::testing::ProgramFixture fixture;
        const QString longer = QStringLiteral("c:\\long.csv");
        const QString shorter = QStringLiteral("c:\\short.csv");
        fixture.writeFile(longer, testFileBytes("L", {{"1", "a1", "x", "1"},
                                                      {"2", "a2", "x", "2"},
                                                      {"3", "a3", "x", "3"}}));
        fixture.writeFile(shorter, testFileBytes("S", {{"1", "b1", "y", "4"}}));
        WorkLists lists;
        qsizetype totalCount = 0;
        QCOMPARE(combining::gatherTest(longer, lists, totalCount), SourceOutcome::Gathered);
        QCOMPARE(combining::gatherTest(shorter, lists, totalCount), SourceOutcome::Gathered);
        // Gathering the same file again is allowed and adds its question a second time; duplicates
        // are not filtered out.
        QCOMPARE(combining::gatherTest(shorter, lists, totalCount), SourceOutcome::Gathered);
        QCOMPARE(gatheredRows(lists, totalCount),
                 (QStringList{"a1|x|1", "a2|x|2", "a3|x|3", "b1|y|4", "b1|y|4"}));
    }

    void numbersAfreshAndWritesAFileThatReadsBack()
    {
        // A hand-made source may hold a double quote in an unquoted field; written unchanged
        // it would cut the field short when read back.
        quorvin::testing::ProgramFixture fixture;
        // An empty file whose only purpose is to bring the NewTest folder into being, as the
        // combined test is written there.
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep"), "");
        // The fields are partly unquoted and the numbers 5 and 9 leave gaps, so neither the
        // quoting nor the numbering of the source can be what the written file shows.
        fixture.writeFile(Source, "\"BOT\",\"Hand made\",\"Question\",\"Answer\"\r\n"
                                  "5,Say : ,hello,\"it's\"\r\n"
                                  "9,Quote : ,He said \"hi there\",ok\r\n"
                                  "\"EOT\",,,\r\n");
        WorkLists lists;
        qsizetype totalCount = 0;
        QCOMPARE(combining::gatherTest(Source, lists, totalCount), SourceOutcome::Gathered);
        QCOMPARE(totalCount, 2);

        // The rows of the combined test: numbered afresh, the double quotes made single.
        const QList<QStringList> questions = {{"1", "Say : ", "hello", "it's"},
                                              {"2", "Quote : ", "He said 'hi there'", "ok"}};

        QVERIFY(combining::writeCombinedTest(QStringLiteral("HandMade"), lists, totalCount));
        // Read back with the program's own file service and record reader, to show that the
        // written file can be taken in again as a test. The reader works on the device's raw
        // pointer, so the device has to stay alive until the last record.
        const auto device = platform::services().files->openRead(
            QStringLiteral("c:\\Test\\Tests\\NewTest\\HandMade.csv"));
        QVERIFY(device);
        testfiles::RecordReader reader(device.get());
        testfiles::Record record;
        QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
        QCOMPARE(record[1], QStringLiteral("HandMade"));
        for (qsizetype slot = 0; slot < totalCount; ++slot) {
            QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
            // The place in the combined test decides the number: slot 0 is written as 1 and slot 1
            // as 2, in place of 5 and 9.
            QCOMPARE(record[0], QString::number(slot + 1));
            for (int field = 1; field < 4; ++field)
                QCOMPARE(record[field], questions[slot][field]);
        }
        QCOMPARE(reader.next(record), testfiles::RecordReader::Status::Ok);
        QVERIFY(record.holdsEot());
        // Nothing may follow the end record here, as the source had no wrong answers, closed
        // choices or settings.
        QCOMPARE(reader.next(record), testfiles::RecordReader::Status::EndOfData);
    }
    // Given wrong answers and closed choices come along, renumbered to the combined places;
    // the question lines and the end line are those of a combine without them. Lines of other
    // kinds belong to their own test and stay behind.
    void carriesGivenWrongAnswersRenumbered()
    {
        quorvin::testing::ProgramFixture fixture;
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep"), "");
        const QString first = QStringLiteral("c:\\Test\\Tests\\first.csv");
        const QString plain = QStringLiteral("c:\\Test\\Tests\\plain.csv");
        const QString second = QStringLiteral("c:\\Test\\Tests\\second.csv");
        // The lines after the end record refer to question 2 of this test. The setting has no
        // match in the other sources, so it is not in the combined file.
        fixture.writeFile(first, testFileBytes("A", {{"1", "Multiply : ", "4 x 4", "16"},
                                                     {"2", "Multiply : ", "4 x 5", "20"}}) +
                                     "\"WRONG\",\"2\",\"19\",\"21\"\r\n\"CLOSED\",\"2\"\r\n"
                                     "\"SETTING\",\"TimeLimit\",\"5\"\r\n");
        fixture.writeFile(plain, testFileBytes("B", {{"1", "Add : ", "1 + 1", "2"}}));
        // The second WRONG line names question 7 of a test that has only one. It must be passed
        // over, and not be counted on to some place in the combined test.
        fixture.writeFile(second,
                          testFileBytes("C", {{"1", "Capital : ", "Alabama", "Montgomery"}}) +
                              "\"WRONG\",\"1\",\"Mobile\"\r\n\"WRONG\",\"7\",\"x\"\r\n");
        WorkLists lists;
        qsizetype totalCount = 0;
        // Each test's own numbers are raised by the count gathered before it. The first test
        // starts at 0, so its question 2 stays 2; the third starts at 3, so 1 becomes 4; the first
        // test taken again starts at 4, so 2 becomes 6.
        for (const QString &path : {first, plain, second, first})
            QCOMPARE(combining::gatherTest(path, lists, totalCount), SourceOutcome::Gathered);
        QVERIFY(combining::writeCombinedTest(QStringLiteral("Mixed"), lists, totalCount));

        const QByteArray questions =
            testFileBytes("Mixed", {{"1", "Multiply : ", "4 x 4", "16"},
                                    {"2", "Multiply : ", "4 x 5", "20"},
                                    {"3", "Add : ", "1 + 1", "2"},
                                    {"4", "Capital : ", "Alabama", "Montgomery"},
                                    {"5", "Multiply : ", "4 x 4", "16"},
                                    {"6", "Multiply : ", "4 x 5", "20"}});
        // After the end record come all the WRONG lines in order of place, then all the CLOSED
        // lines, not the two kinds mixed question by question.
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\Mixed.csv")),
                 questions + "\"WRONG\",\"2\",\"19\",\"21\"\r\n"
                             "\"WRONG\",\"4\",\"Mobile\"\r\n"
                             "\"WRONG\",\"6\",\"19\",\"21\"\r\n"
                             "\"CLOSED\",\"2\"\r\n\"CLOSED\",\"6\"\r\n");

        // After the window's reset nothing of them is left for the next combine.
        lists.clear();
        // The count lives outside the lists, so clear() cannot reset it; both must start again
        // together, or the next test would be numbered and placed from 6.
        totalCount = 0;
        QCOMPARE(combining::gatherTest(plain, lists, totalCount), SourceOutcome::Gathered);
        QVERIFY(combining::writeCombinedTest(QStringLiteral("Plain"), lists, totalCount));
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\Plain.csv")),
                 testFileBytes("Plain", {{"1", "Add : ", "1 + 1", "2"}}));
    }

    // The combined test keeps the exam settings of the first test only when every test gathered
    // has the same ones (however their lines stand in the files), else it has none; a test that
    // is not gathered has no say.
    void keepsExamSettingsOnlyWhenEveryTestHasTheSame_data()
    {
        QTest::addColumn<QByteArrayList>("afterLines"); // of each source, gathered in order
        QTest::addColumn<QByteArray>("settingsLines");  // of the combined test
        QTest::addColumn<bool>("dropped");

        const QByteArray exam = "\"SETTING\",\"TimeLimit\",\"20\"\r\n"
                                "\"SETTING\",\"Questions\",\"6\"\r\n"
                                "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n";
        // The same three settings in another order, partly unquoted, with bare line feeds and a
        // line of no known kind between them. The comparison has to be of the settings read, not
        // of the bytes.
        const QByteArray shuffled = "SETTING,Feedback,AtEnd\nnote\nSETTING,Questions,6\n"
                                    "\"SETTING\",\"TimeLimit\",\"20\"\n";
        // Differs from the first set in the time limit alone, 25 against 20; one differing value
        // is enough to lose all three settings.
        const QByteArray longer = "\"SETTING\",\"TimeLimit\",\"25\"\r\n"
                                  "\"SETTING\",\"Questions\",\"6\"\r\n"
                                  "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n";
        QTest::newRow("one test") << QByteArrayList{exam} << exam << false;
        QTest::newRow("every test the same, written differently")
            << QByteArrayList{exam, shuffled, exam} << exam << false;
        // A test without settings counts as different, so the two that agree do not outvote it,
        // and the loss is reported.
        QTest::newRow("one test without settings")
            << QByteArrayList{exam, QByteArray(), exam} << QByteArray() << true;
        QTest::newRow("the first test without settings")
            << QByteArrayList{QByteArray(), exam} << QByteArray() << true;
        QTest::newRow("another time limit") << QByteArrayList{exam, longer} << QByteArray() << true;
        // There was nothing to lose, so dropped stays false although the combined test has no
        // settings.
        QTest::newRow("no test with settings")
            << QByteArrayList{QByteArray(), "note\r\n"} << QByteArray() << false;
        // The added time limit of 0 does not replace the 20 read before it, so both tests count as
        // the same and the settings stay.
        QTest::newRow("a setting left out of one test")
            << QByteArrayList{exam, exam + "\"SETTING\",\"TimeLimit\",\"0\"\r\n"} << exam << false;
    }

    void keepsExamSettingsOnlyWhenEveryTestHasTheSame()
    {
        QFETCH(QByteArrayList, afterLines);
        QFETCH(QByteArray, settingsLines);
        QFETCH(bool, dropped);
        quorvin::testing::ProgramFixture fixture;
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep"), "");
        const QList<testfiles::Record> six = {
            {"1", "Add : ", "1 + 1", "2"}, {"2", "Add : ", "1 + 2", "3"},
            {"3", "Add : ", "1 + 3", "4"}, {"4", "Add : ", "1 + 4", "5"},
            {"5", "Add : ", "1 + 5", "6"}, {"6", "Add : ", "1 + 6", "7"}};
        // A listed file that is no test any more is not gathered.
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\gone.csv"), "\"BOR\",\"x\"\r\n");

        WorkLists lists;
        qsizetype totalCount = 0;
        // Gathered first on purpose: if a refused file were taken as the first test, its lack of
        // settings would make every later set look different.
        QCOMPARE(
            combining::gatherTest(QStringLiteral("c:\\Test\\Tests\\gone.csv"), lists, totalCount),
            SourceOutcome::NotATest);
        for (qsizetype i = 0; i < afterLines.size(); ++i) {
            const QString path = QStringLiteral("c:\\Test\\Tests\\s%1.csv").arg(i);
            // testFileBytes closes the test with its end record, so the extra lines stand after
            // it, where settings are read.
            fixture.writeFile(path, testFileBytes("S", six) + afterLines.at(i));
            QCOMPARE(combining::gatherTest(path, lists, totalCount), SourceOutcome::Gathered);
        }
        // Asked after the last gatherTest, because a later test can still turn agreement into a
        // difference.
        QCOMPARE(lists.examSettingsDropped(), dropped);
        QVERIFY(combining::writeCombinedTest(QStringLiteral("Exam"), lists, totalCount));

        QList<testfiles::Record> rows;
        // Every source holds the same six questions, so the expected rows go round them while the
        // number runs on: i = 7 takes the second question and numbers it 8.
        for (qsizetype i = 0; i < totalCount; ++i) {
            testfiles::Record row = six.at(i % 6);
            row[0] = QString::number(i + 1);
            rows << row;
        }
        QCOMPARE(fixture.readFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\Exam.csv")),
                 testFileBytes("Exam", rows) + settingsLines);
    }
};

// No widget is made in these tests, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(CombineStepTest)
#include "tst_combinestep.moc"

// Taking up a saved run again: what an unfinished record gives back, and the records that
// cannot be resumed, each with its reason.
#include "results/ResumableRun.h"
#include "support/ResultsRecords.h"

#include <QBuffer>
#include <QTest>

using namespace quorvin;
using namespace quorvin::results;
using namespace quorvin::testing;

namespace {

const QString Stamp = QStringLiteral("11-5-2021_9 05 30_AM");

QList<UnfinishedRecord> readBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const platform::RegionalForms forms(QLocale::c());
    const StampReader stamps(forms);
    return readUnfinishedRecords(&buffer, stamps);
}

QByteArray unfinished(const QString &score, const QList<RecordRow> &rows,
                      const QString &student = QStringLiteral("Ann Lee"))
{
    return recordBytes(QString::number(rows.size()), score, student, Stamp,
                       QStringLiteral("Capitals"), rows);
}

// A run saved in "Random" order: its rows follow the order of asking, not the test's, and
// the first `answered` of them are answered ("C" right, "W" wrong, from `marks`).
QList<RecordRow> randomRun(const QList<int> &order, const QString &marks)
{
    const QList<RecordRow> rows = capitalsRows(QStringLiteral("CWCWCW"));
    const QList<RecordRow> blank = capitalsRows(QStringLiteral("------"));
    QList<RecordRow> asked;
    for (qsizetype p = 0; p < order.size(); ++p) {
        RecordRow row = blank.at(order.at(p));
        if (p < marks.size()) {
            row.result = marks.at(p) == u'C' ? QStringLiteral("Correct") : QStringLiteral("Wrong");
            row.answerChosen = marks.at(p) == u'C' ? row.correctAnswer : row.choices[0];
        }
        asked << row;
    }
    return asked;
}

} // namespace

class ResumableRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every record of a file, with what can be resumed and why not.
    void records_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One entry a record: refusal (number), answered, unanswered positions.
        QTest::addColumn<QList<int>>("refusals");
        QTest::addColumn<QList<int>>("answered");
        QTest::addColumn<QList<QList<int>>>("unanswered");

        using R = UnfinishedRecord::Refusal;
        QTest::newRow("in order, saved in the middle")
            << unfinished("100", capitalsRows("CCC---")) << QList<int>{int(R::None)}
            << QList<int>{3} << QList<QList<int>>{{3, 4, 5}};
        QTest::newRow("random order, saved in the middle")
            << unfinished("50", randomRun({4, 1, 5, 0, 3, 2}, "CW")) << QList<int>{int(R::None)}
            << QList<int>{2} << QList<QList<int>>{{2, 3, 4, 5}};
        QTest::newRow("one unanswered question left")
            << unfinished("80", capitalsRows("CCWCC-")) << QList<int>{int(R::None)} << QList<int>{5}
            << QList<QList<int>>{{5}};
        QTest::newRow("saved before the first answer")
            << unfinished("", capitalsRows("------")) << QList<int>{int(R::None)} << QList<int>{0}
            << QList<QList<int>>{{0, 1, 2, 3, 4, 5}};
        QTest::newRow("every question answered")
            << unfinished("83.33", capitalsRows("CCCWCC"))
            << QList<int>{int(R::NoUnansweredQuestion)} << QList<int>{6} << QList<QList<int>>{{}};
        QByteArray cut = unfinished("100", capitalsRows("CCC---"));
        cut.chop(30);
        QTest::newRow("cut short")
            << cut << QList<int>{int(R::CutShort)} << QList<int>{0} << QList<QList<int>>{{}};
        QByteArray oldComma = unfinished("100", capitalsRows("CCC---"));
        oldComma.replace("Alaska", "Alaska, USA");
        QTest::newRow("an old row with an unquoted comma")
            << oldComma << QList<int>{int(R::RowNotTenFields)} << QList<int>{3}
            << QList<QList<int>>{{3, 4, 5}};
        QByteArray nine = unfinished("100", capitalsRows("CCC---"));
        nine.replace(",Alaska,", ",");
        QTest::newRow("a row of nine fields") << nine << QList<int>{int(R::RowNotTenFields)}
                                              << QList<int>{0} << QList<QList<int>>{{}};
        QTest::newRow("an answer after an unanswered question")
            << unfinished("100", capitalsRows("CC-C--")) << QList<int>{int(R::AnsweredAfterGap)}
            << QList<int>{3} << QList<QList<int>>{{2, 4, 5}};
        // Finished records and records of no test are no runs to take up; a file of several
        // saves lists each.
        QTest::newRow("two saves, a finished record and an empty save")
            << unfinished("100", capitalsRows("C-----")) +
                   capitalsRecord("Ann Lee", Stamp, "CCCCCC") +
                   recordBytes("", "", "Ann", Stamp, "", {RecordRow()}) +
                   unfinished("100", capitalsRows("CC----"))
            << QList<int>{int(R::None), int(R::None)} << QList<int>{1, 2}
            << QList<QList<int>>{{1, 2, 3, 4, 5}, {2, 3, 4, 5}};
    }

    void records()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, refusals);
        QFETCH(QList<int>, answered);
        QFETCH(QList<QList<int>>, unanswered);
        const QList<UnfinishedRecord> found = readBytes(bytes);
        QList<int> gotRefusals;
        QList<int> gotAnswered;
        QList<QList<int>> gotUnanswered;
        for (const UnfinishedRecord &record : found) {
            gotRefusals << int(record.refusal);
            gotAnswered << record.run.answered();
            gotUnanswered << record.run.unanswered();
            // Even a refused record is named by its test and student.
            QCOMPARE(record.run.testName, QStringLiteral("Capitals"));
            QVERIFY(record.run.student.startsWith(QStringLiteral("Ann")));
            QCOMPARE(record.canResume(), record.refusal == UnfinishedRecord::Refusal::None);
            QCOMPARE(refusalText(record).isEmpty(), record.canResume());
        }
        QCOMPARE(gotRefusals, refusals);
        QCOMPARE(gotAnswered, answered);
        QCOMPARE(gotUnanswered, unanswered);
    }

    // The run holds each question at its asked place, with its answer, its four choices in
    // their places and what was answered, and the record's score and names; texts holding a
    // comma come back whole.
    void runHoldsTheRecordedQuestions()
    {
        QList<RecordRow> rows = randomRun({4, 1, 5, 0, 3, 2}, "CW");
        rows[2].choices[3] = QStringLiteral("merci, danke");
        const QList<UnfinishedRecord> found = readBytes(unfinished("50", rows, "Lee, Ann"));
        QCOMPARE(found.size(), 1);
        const ResumableRun &run = found.first().run;
        QVERIFY(found.first().canResume());
        QCOMPARE(run.testName, QStringLiteral("Capitals"));
        QCOMPARE(run.student, QStringLiteral("Lee, Ann"));
        QCOMPARE(run.scoreText, QStringLiteral("50"));
        QCOMPARE(run.score, std::optional<double>(50));
        QCOMPARE(run.stamp, QDateTime(QDate(2021, 11, 5), QTime(9, 5, 30)));
        QCOMPARE(run.correct(), 1);
        QCOMPARE(run.questions.size(), 6);
        for (int p = 0; p < rows.size(); ++p) {
            const ResumeQuestion &question = run.questions.at(p);
            const RecordRow &row = rows.at(p);
            QCOMPARE(question.question,
                     (testfiles::TestQuestion{
                         row.stationary, row.question, row.correctAnswer, {}, false}));
            QCOMPARE(question.result, row.result);
            QCOMPARE(question.answerChosen, row.answerChosen);
            QCOMPARE(question.choices, row.choices);
        }
        QCOMPARE(run.questions.at(0).question.fluid, QStringLiteral("California"));
        QCOMPARE(run.questions.at(2).choices[3], QStringLiteral("merci, danke"));
    }

    void testsFolderOfARecordFile_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("folder");
        QTest::newRow("the tests folder") << "c:\\Test\\Tests\\Results\\Not Finished_x.csv"
                                          << "c:\\Test\\Tests";
        QTest::newRow("a drive's root") << "d:\\Results\\Not Finished_x.csv"
                                        << "d:";
    }

    void testsFolderOfARecordFile()
    {
        QFETCH(QString, record);
        QFETCH(QString, folder);
        QCOMPARE(testsFolderOfRecordFile(record), folder);
    }
};

QTEST_MAIN(ResumableRunTest)
#include "tst_resumablerun.moc"

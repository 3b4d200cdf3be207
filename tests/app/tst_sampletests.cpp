#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "app/SampleTests.h"
#include "platform/Services.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "testfiles/RecordReader.h"
#include "ui/StatusNote.h"
#include "ui_QuorvinWindow.h"

#include <QDir>
#include <QSet>
#include <QTest>

using namespace quorvin;
using quorvin::app::SampleTest;
using quorvin::testfiles::Record;
using quorvin::testfiles::RecordReader;
using quorvin::testing::ProgramFixture;

namespace {

const QString TestsFolder = QStringLiteral("c:\\Test\\Tests");

QString samplePath(const SampleTest &test)
{
    return TestsFolder + QLatin1Char('\\') + test.fileName;
}

QStringList testsFolderFiles(const ProgramFixture &fixture)
{
    return QDir(fixture.hostPath(TestsFolder)).entryList(QDir::Files, QDir::Name);
}

// A file system that refuses to make any new file.
class NoNewFiles : public testing::LoggingFileSystem
{
public:
    std::unique_ptr<platform::OutputFile> createNew(const QString &) override { return nullptr; }
};

} // namespace

class SampleTestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thereAreTwoSamplesWithTheirOwnFiles()
    {
        const QList<SampleTest> samples = app::SampleTests::all();
        QCOMPARE(samples.size(), 2);
        QVERIFY(samples[0].fileName != samples[1].fileName);
        QVERIFY(samples[0].testName != samples[1].testName);
    }

    void firstStartWritesValidTests_data()
    {
        QTest::addColumn<int>("index");
        const QList<SampleTest> samples = app::SampleTests::all();
        for (int i = 0; i < samples.size(); ++i)
            QTest::newRow(qPrintable(samples[i].testName)) << i;
    }

    // Each sample, read back from disk, is a test the program can run to the end: a header
    // with its name, at least six questions numbered from 1, fluid parts that tell the
    // questions apart, enough different answers to draw three wrong choices from, and an end.
    void firstStartWritesValidTests()
    {
        QFETCH(int, index);
        const SampleTest sample = app::SampleTests::all().at(index);
        ProgramFixture fixture;
        fixture.start();
        const QString path = samplePath(sample);
        QVERIFY2(fixture.exists(path), qPrintable(path));

        const QByteArray bytes = fixture.readFile(path);
        QVERIFY(bytes.startsWith("\"BOT\",\"" + sample.testName.toLatin1() +
                                 "\",\"Question\",\"Answer\"\r\n"));
        QVERIFY(bytes.endsWith("\r\n\"EOT\",,,\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // every line ends in CR LF

        auto device = platform::services().files->openRead(path);
        QVERIFY(device);
        RecordReader reader(device.get());
        Record record;
        QCOMPARE(reader.next(record), RecordReader::Status::Ok);
        QVERIFY(record.isHeader());
        QCOMPARE(record[1], sample.testName);

        QList<Record> questions;
        while (reader.next(record) == RecordReader::Status::Ok && !record.holdsEot())
            questions << record;
        QVERIFY(record.holdsEot());
        QCOMPARE(record, (Record{{"EOT", "", "", ""}}));
        QCOMPARE(reader.next(record), RecordReader::Status::EndOfData);

        QVERIFY2(questions.size() >= 6, qPrintable(QString::number(questions.size())));
        QSet<QString> fluidParts;
        QSet<QString> answers;
        for (int i = 0; i < questions.size(); ++i) {
            const Record &question = questions.at(i);
            QCOMPARE(question[0], QString::number(i + 1));
            QVERIFY(!question[1].isEmpty());
            QVERIFY(!question[2].isEmpty());
            QVERIFY(!question[3].isEmpty());
            fluidParts << question[2];
            answers << question[3];
        }
        QCOMPARE(fluidParts.size(), questions.size());
        QVERIFY2(answers.size() >= 4, qPrintable(QString::number(answers.size())));
    }

    void eachSampleLoadsWithFourChoicesPerQuestion_data() { firstStartWritesValidTests_data(); }

    // Picked in the picker like any test, each sample loads whole, and every question gets
    // its own answer and three other answers, all different.
    void eachSampleLoadsWithFourChoicesPerQuestion()
    {
        QFETCH(int, index);
        const SampleTest sample = app::SampleTests::all().at(index);
        ProgramFixture fixture;
        fixture.start();
        QVERIFY(testing::pickTestFile(sample.fileName));
        app::QuorvinWindow *window = fixture.mainWindow();
        const taking::RunState &state = window->state();
        QVERIFY(state.testLoaded);
        QCOMPARE(state.LastIndex + 1, sample.questions.size());
        QCOMPARE(window->form().Label5->text(), sample.testName);
        for (int slot = 0; slot <= state.LastIndex; ++slot) {
            const QStringList choices = {
                state.SelectionPosition1.at(slot), state.SelectionPosition2.at(slot),
                state.SelectionPosition3.at(slot), state.SelectionPosition4.at(slot)};
            QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
            QVERIFY(choices.contains(state.Data4.at(slot)));
        }
    }

    void eachSampleRunsToTheEndBySelfFinish_data() { firstStartWritesValidTests_data(); }

    // The name "self finish" answers every question of a sample by itself: the test finishes
    // at 100 and its results record holds every question.
    void eachSampleRunsToTheEndBySelfFinish()
    {
        QFETCH(int, index);
        const SampleTest sample = app::SampleTests::all().at(index);
        ProgramFixture fixture;
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        auto &form = window->form();
        QTest::keyClicks(form.Text1, QStringLiteral("self finish"));
        QVERIFY(testing::pickTestFile(sample.fileName));
        QCOMPARE(form.StartNext->text(), QStringLiteral("START"));
        form.StartNext->click();

        const qsizetype count = sample.questions.size();
        QVERIFY(window->state().testFinished);
        QCOMPARE(window->state().CorrectCount, int(count));
        QCOMPARE(form.Label13->text(), QStringLiteral("100 %"));
        const QString record = TestsFolder + QStringLiteral("\\Results\\") + sample.testName +
                               QStringLiteral("_self finish_100 percent_11-5-2021_9 08 07_AM_"
                                              "Results.csv");
        QCOMPARE(window->state().ResultsPath, record);
        const QList<QByteArray> lines = fixture.readFile(record).split('\n');
        QCOMPARE(lines.size(), count + 4); // n + 3 lines, each ending in a line feed
        QCOMPARE(lines.first(),
                 "BOR,100 %,self finish,11-5-2021_9 08 07_AM," + sample.testName.toLatin1() + "\r");
        for (qsizetype row = 0; row < count; ++row)
            QVERIFY(lines.at(row + 2).startsWith(QByteArray::number(row + 1) + ",Correct,"));
        QCOMPARE(lines.at(count + 2), QByteArray("EOR\r"));
    }

    void laterStartsLeaveTheSamplesAlone()
    {
        ProgramFixture fixture;
        fixture.start();
        const QList<SampleTest> samples = app::SampleTests::all();
        const QString removed = samplePath(samples[0]);
        const QString changed = samplePath(samples[1]);
        QVERIFY(QFile::remove(fixture.hostPath(removed)));
        fixture.writeFile(changed, "changed by the teacher");

        fixture.mainWindow()->startUp(); // the picker's reset
        fixture.start();                 // the next start of the program
        QVERIFY(!fixture.exists(removed));
        QCOMPARE(fixture.readFile(changed), QByteArray("changed by the teacher"));
    }

    void anExistingTestsFolderIsNeverTouched_data()
    {
        QTest::addColumn<QString>("existingFile");
        QTest::newRow("empty tests folder") << QString();
        QTest::newRow("tests folder with a test") << QStringLiteral("c:\\Test\\Tests\\Mine.csv");
        QTest::newRow("only its new-tests folder")
            << QStringLiteral("c:\\Test\\Tests\\NewTest\\Made.csv");
    }

    void anExistingTestsFolderIsNeverTouched()
    {
        QFETCH(QString, existingFile);
        ProgramFixture fixture;
        QDir().mkpath(fixture.hostPath(TestsFolder));
        if (!existingFile.isEmpty())
            fixture.writeFile(existingFile, "\"BOT\",\"Mine\",\"Question\",\"Answer\"\r\n");
        const QStringList before = testsFolderFiles(fixture);
        fixture.start();
        QCOMPARE(testsFolderFiles(fixture), before);
    }

    void aSampleThatCannotBeWrittenIsReported()
    {
        ProgramFixture fixture;
        auto *files = new NoNewFiles();
        platform::services().files.reset(files);
        fixture.start();
        QVERIFY(files->createdFolders.contains(TestsFolder));
        QVERIFY(testsFolderFiles(fixture).isEmpty());
        const QString note = fixture.mainWindow()->statusNote()->text();
        QVERIFY2(note.contains(QStringLiteral("sample tests")), qPrintable(note));
        QVERIFY2(note.contains(app::SampleTests::all().first().fileName), qPrintable(note));
    }
};

QTEST_MAIN(SampleTestsTest)
#include "tst_sampletests.moc"

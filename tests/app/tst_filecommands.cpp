// --import, --export and --print, run as a teacher's script runs them: the built program, with
// no display to reach.
#include "support/ImportFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using quorvin::testing::birds;

// A test file of six questions. The WRONG line after the end line gives question 1 two wrong
// answers, 15 and 17, beside its right answer 16.
const QByteArray sixTimes = "\"BOT\",\"Times\",\"Question\",\"Answer\"\r\n"
                            "\"1\",\"Multiply : \",\"4 x 4\",\"16\"\r\n"
                            "\"2\",\"Multiply : \",\"4 x 5\",\"20\"\r\n"
                            "\"3\",\"Multiply : \",\"4 x 6\",\"24\"\r\n"
                            "\"4\",\"Multiply : \",\"4 x 7\",\"28\"\r\n"
                            "\"5\",\"Multiply : \",\"4 x 8\",\"32\"\r\n"
                            "\"6\",\"Multiply : \",\"4 x 9\",\"36\"\r\n"
                            "\"EOT\",,,\r\n"
                            "\"WRONG\",\"1\",\"15\",\"17\"\r\n";

// An exit code of -1 remains when the program did not end in time or crashed. No test expects that
// value, so such a run fails its first comparison.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A temporary home for one test: its root is the program's drive c:, and its work folder is where
// the program is started. Runs in the same Place see the files that earlier runs left there.
class Place
{
public:
    // The work folder must exist before the first write() or run(), as QFile does not create
    // folders and the child process is started in this one.
    Place() { QDir().mkpath(m_home.filePath(QStringLiteral("work"))); }

    // Gives the full path for the test's own reading and writing. The program itself is handed
    // bare names, which it resolves against its working folder.
    QString file(const QString &name) const
    {
        return m_home.filePath(QStringLiteral("work/") + name);
    }

    // QVERIFY needs a function that returns nothing. When it fails, it records the failure and
    // leaves write(), not the test that called it. The file is closed on return, so its bytes are
    // on disk before the program is run.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The host path of a file in c:\Test\Tests\NewTest, where imports are written. An empty name
    // gives the folder itself.
    QString newTest(const QString &name) const
    {
        return m_home.filePath(QStringLiteral("Test/Tests/NewTest/") + name);
    }

    // Runs the program to its end and returns its exit code with both output streams.
    Run run(const QStringList &arguments) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The xcb platform needs an X server, and the display variables are removed below. A file
        // command that tried to open a display would therefore fail here, even when the tests run
        // on a desktop.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QUORVIN_DRIVE_C"), m_home.path());
        // The user's data folder is moved into the temporary home as well, so a run does not work
        // on the data of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           m_home.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(m_home.filePath(QStringLiteral("work")));
        program.start(QStringLiteral(QUORVIN_EXECUTABLE), arguments);
        Run run;
        // On a timeout or a crash the result goes back as it was made: code -1 and both texts
        // empty.
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = program.exitCode();
        run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

private:
    // The folder is deleted together with the Place, so results must be read while it still
    // exists.
    QTemporaryDir m_home;
};

// Returns the text of a PDF as pdftotext reads it; the dash sends it to standard output instead of
// a file. If the tool cannot be started the result is empty, which is why the callers look for it
// first.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 0 done, 1 a file could not be read or written, 2 a command line not understood; every
    // failure says why on standard error.
    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // A piece of text that standard error must contain. The rows that succeed leave it empty,
        // and an empty text is found in any output.
        QTest::addColumn<QString>("says");
        QTest::newRow("export") << QStringList{"--export", "gift", "times.csv", "out.gift"} << 0
                                << "";
        QTest::newRow("export of a missing test")
            << QStringList{"--export", "gift", "none.csv", "out.gift"} << 1 << "none.csv";
        // birds.tsv exists and can be read, but it is not in the program's own test format. That
        // is a fault of the file, so the code is 1 and not 2.
        QTest::newRow("export of no test")
            << QStringList{"--export", "tsv", "birds.tsv", "o.tsv"} << 1 << "not a test";
        QTest::newRow("export into a missing folder")
            << QStringList{"--export", "aiken", "times.csv", "no/such/out.txt"} << 1 << "out.txt";
        // The test named here exists, so it is the format alone that makes the command line one
        // that is not understood.
        QTest::newRow("export to an unknown format")
            << QStringList{"--export", "docx", "times.csv", "out.docx"} << 2 << "docx";
        QTest::newRow("print") << QStringList{"--print", "times.csv", "out.pdf"} << 0 << "";
        QTest::newRow("print of a missing test")
            << QStringList{"--print", "none.csv", "out.pdf"} << 1 << "none.csv";
        QTest::newRow("print of bad versions")
            << QStringList{"--print", "times.csv", "out.pdf", "--versions", "x"} << 2
            << "--versions";
        // The file can be opened but holds nothing to import, and that counts as a failure too.
        QTest::newRow("import of an empty file")
            << QStringList{"--import", "empty.txt"} << 1 << "empty.txt";
        QTest::newRow("import of a missing file")
            << QStringList{"--import", "none.gift"} << 1 << "none.gift";
        QTest::newRow("import without a file") << QStringList{"--import"} << 2 << "--import";
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        Place place;
        // All three files are there for every row, so none.csv and none.gift are missing because
        // nothing writes them.
        place.write(QStringLiteral("times.csv"), sixTimes);
        place.write(QStringLiteral("birds.tsv"), birds);
        place.write(QStringLiteral("empty.txt"), QByteArray());
        const Run run = place.run(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        if (exitCode != 0)
            QVERIFY(!run.err.isEmpty());
        // A failed import writes no test.
        if (arguments.first() == QLatin1String("--import"))
            QVERIFY(QDir(place.newTest(QString())).entryList(QDir::Files).isEmpty());
    }

    // Each import names the file it wrote as the program names files, with its number of
    // questions; a name that is taken gets a number; what is left out is listed first, with
    // the file and line.
    void importWritesAFreeName()
    {
        // Both imports run in the same Place with the same arguments, so the second finds its file
        // name taken by the first.
        Place place;
        place.write(QStringLiteral("birds.tsv"), birds);
        const QStringList arguments{"--import", "birds.tsv", "--name", "Bird Quiz"};
        const Run first = place.run(arguments);
        QCOMPARE(first.exitCode, 0);
        // The blank in "Bird Quiz" is dropped from the file name only; the name inside the file is
        // checked further down.
        QCOMPARE(first.out,
                 QStringLiteral("c:\\Test\\Tests\\NewTest\\BirdQuiz.csv: 7 questions\n"));
        QVERIFY2(first.err.startsWith(QStringLiteral("birds.tsv:5: left out: ")),
                 qPrintable(first.err));
        QFile written(place.newTest(QStringLiteral("BirdQuiz.csv")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = written.readAll();
        // The wrong answers that the source gives for its first question must come along as a
        // WRONG line.
        QVERIFY(firstBytes.contains("\"WRONG\",\"1\",\"sparrow\",\"eagle\"\r\n"));
        QVERIFY(firstBytes.startsWith("\"BOT\",\"Bird Quiz\",")); // blanks kept inside

        const Run second = place.run(arguments);
        QCOMPARE(second.exitCode, 0);
        // The number goes before the extension, and counting starts at 2 because the first file
        // has none.
        QCOMPARE(second.out,
                 QStringLiteral("c:\\Test\\Tests\\NewTest\\BirdQuiz-2.csv: 7 questions\n"));
        QVERIFY(QFile::exists(place.newTest(QStringLiteral("BirdQuiz-2.csv"))));
        // The first readAll() left the position at the end of the file, so without going back this
        // read would be empty. The second import must not have changed what the first one wrote.
        written.seek(0);
        QCOMPARE(written.readAll(), firstBytes);
    }

    // The test keeps its name with the blanks inside the file; only the file name loses what a
    // file name cannot hold, whether the name is given or the file's own title.
    void importKeepsTheNameWithItsBlanks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // The arguments that give the name, as a list, so that a row can pass none and let the
        // file's own title be used.
        QTest::addColumn<QStringList>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("header");

        QTest::newRow("a given name")
            << "birds.tsv" << birds << QStringList{"--name", "Capitals of Europe"}
            << "CapitalsofEurope.csv" << QByteArray("\"BOT\",\"Capitals of Europe\",");
        // In the test's name the blanks at both ends go and the run of three becomes one, giving
        // "Europe: capitals?". The file name also loses the remaining blank, the colon and the
        // question mark, giving Europecapitals.csv.
        QTest::newRow("a given name with blanks at its ends, a run of them and marks")
            << "birds.tsv" << birds << QStringList{"--name", "  Europe:   capitals? "}
            << "Europecapitals.csv" << QByteArray("\"BOT\",\"Europe: capitals?\",");
        // The title is the last part of the category's path: "$course$/top/Capitals of Europe"
        // gives "Capitals of Europe".
        QTest::newRow("the file's own title")
            << "europe.gift"
            << QByteArray("$CATEGORY: $course$/top/Capitals of Europe\n\n"
                          "France? {=Paris ~Rome}\n\nItaly? {=Rome ~Paris}\n")
            << QStringList{} << "CapitalsofEurope.csv"
            << QByteArray("\"BOT\",\"Capitals of Europe\",");
    }
    void importKeepsTheNameWithItsBlanks()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, header);

        Place place;
        place.write(file, bytes);
        const Run run = place.run(QStringList{"--import", file} + name);
        QCOMPARE(run.exitCode, 0);
        // Only the start is compared, as the number of questions follows the file name on the same
        // line.
        QVERIFY2(run.out.startsWith(QStringLiteral("c:\\Test\\Tests\\NewTest\\") + written),
                 qPrintable(run.out));
        QFile test(place.newTest(written));
        QVERIFY(test.open(QIODevice::ReadOnly));
        const QByteArray content = test.readAll();
        // Each expected header ends with the comma after the name, so a name with something added
        // to it would not match. On failure the first 60 bytes are shown.
        QVERIFY2(content.startsWith(header), content.left(60).constData());
    }

    // A bank with a header row and a key column: the keyed answers are right, every decision
    // and the account are printed; --columns and --header say otherwise.
    void importTakesTheKeyColumn()
    {
        Place place;
        // The key counts among the answer columns, not all columns: 2 in the France row means
        // Answer 2, which is Paris in column 3. The Spain row has no key and is the one to be left
        // out.
        place.write(QStringLiteral("bank.csv"), "Question,Answer 1,Answer 2,Answer 3,correct\n"
                                                "Capital of France?,Berlin,Paris,Rome,2\n"
                                                "Capital of Italy?,Madrid,Oslo,Rome,3\n"
                                                "Capital of Spain?,Madrid,Oslo,Rome,\n");
        const Run found = place.run({"--import", "bank.csv", "--name", "Capitals"});
        QCOMPARE(found.exitCode, 0);
        // The whole of standard error is compared, so the order counts too: first the row left
        // out, then the decisions on header, key and columns, then the account. The note comes
        // last because two questions are fewer than six, yet the import still succeeds with code
        // 0.
        QCOMPARE(found.err,
                 QStringLiteral("bank.csv:4: left out: no key: the key column is empty\n"
                                "bank.csv: Row 1 is a header: each of its cells names a column.\n"
                                "bank.csv: Column 5 (correct) is the key: each row's number or "
                                "letter names its right answer among the 3 answer columns.\n"
                                "bank.csv: Columns: 1 question, 2 choice, 3 choice, 4 choice, 5 "
                                "key.\n"
                                "bank.csv: 2 questions, 1 left out: no key: the key column is "
                                "empty (1)\n"
                                "quorvin: note: a test needs at least 6 questions to be taken\n"));
        QFile written(place.newTest(QStringLiteral("Capitals.csv")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The choices that the key does not name become the wrong answers, in the order of their
        // columns: with Paris right, Berlin and Rome remain.
        QCOMPARE(written.readAll(), QByteArray("\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n"
                                               "\"1\",\"\",\"Capital of France?\",\"Paris\"\r\n"
                                               "\"2\",\"\",\"Capital of Italy?\",\"Rome\"\r\n"
                                               "\"EOT\",,,\r\n"
                                               "\"WRONG\",\"1\",\"Berlin\",\"Rome\"\r\n"
                                               "\"WRONG\",\"2\",\"Madrid\",\"Oslo\"\r\n"));

        // The same file is read by other rules. With --header no the first row becomes a question,
        // and with column 5 ignored the Spain row no longer lacks anything, so all four rows are
        // taken.
        const Run given =
            place.run({"--import", "bank.csv", "--columns", "question,answer,wrong,wrong,ignore",
                       "--header", "no", "--name", "Given"});
        QCOMPARE(given.exitCode, 0);
        QVERIFY2(given.err.contains(QStringLiteral("bank.csv: Columns: 1 question, 2 answer, 3 "
                                                   "wrong, 4 wrong, 5 ignore.\n")),
                 qPrintable(given.err));
        QCOMPARE(given.out, QStringLiteral("c:\\Test\\Tests\\NewTest\\Given.csv: 4 questions\n"));

        // The option is well formed, but a key has no choices to point to here. The import fails
        // with code 1, not with 2 as for a command line that is not understood.
        const Run refused = place.run({"--import", "bank.csv", "--columns", "question,key"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("a key column, but no choice column")),
                 qPrintable(refused.err));
    }

    // The same seed gives the same paper; --no-key leaves the keys out.
    void printIsRepeatable()
    {
        // The check reads the printed pages through this outside tool, so without it the test is
        // skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Place place;
        place.write(QStringLiteral("times.csv"), sixTimes);
        // The output name stands at index 2, where the second run replaces it; version count and
        // seed stay the same.
        const QStringList seeded{"--print", "times.csv", "a.pdf", "--versions",
                                 "2",       "--seed",    "99"};
        QCOMPARE(place.run(seeded).exitCode, 0);
        QStringList again = seeded;
        again[2] = QStringLiteral("b.pdf");
        QCOMPARE(place.run(again).exitCode, 0);
        const QString a = pdfText(place.file(QStringLiteral("a.pdf")));
        // "Version B" shows that the second version was printed. Finding both texts also rules out
        // that the comparison below is between two empty texts.
        QVERIFY2(a.contains(QStringLiteral("Version B")) &&
                     a.contains(QStringLiteral("Answer key")),
                 qPrintable(a));
        // The text is compared and not the bytes, since a PDF can also carry details such as its
        // creation time.
        QCOMPARE(pdfText(place.file(QStringLiteral("b.pdf"))), a);
        QCOMPARE(place.run({"--print", "times.csv", "c.pdf", "--no-key"}).exitCode, 0);
        const QString c = pdfText(place.file(QStringLiteral("c.pdf")));
        // Finding the last question shows that the paper was printed and read, so the missing key
        // is not just the result of an empty page.
        QVERIFY(c.contains(QStringLiteral("4 x 9")));
        QVERIFY(!c.contains(QStringLiteral("Answer key")));
    }

    // A test given as an exam of n drawn questions prints n questions in every version and n
    // entries in every key, whatever else its file holds after the end line.
    void printDrawsAnExamsQuestions()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // Builds nine questions. The first arg() fills both places marked %1 and the second fills
        // the answer, so n = 4 gives "3 x 4" with the answer 12.
        QByteArray exam = "\"BOT\",\"Times\",\"Question\",\"Answer\"\r\n";
        for (int n = 1; n <= 9; ++n)
            exam += QStringLiteral("\"%1\",\"Multiply : \",\"3 x %1\",\"%2\"\r\n")
                        .arg(n)
                        .arg(3 * n)
                        .toLatin1();
        // The Questions setting asks for seven of the nine. The WRONG line and the time limit
        // stand beside it as the other things a file may hold after its end line.
        exam += "\"EOT\",,,\r\n\"WRONG\",\"1\",\"4\"\r\n"
                "\"SETTING\",\"TimeLimit\",\"20\"\r\n\"SETTING\",\"Questions\",\"7\"\r\n";
        Place place;
        place.write(QStringLiteral("exam.csv"), exam);
        QCOMPARE(
            place.run({"--print", "exam.csv", "e.pdf", "--versions", "2", "--seed", "5"}).exitCode,
            0);
        const QString text = pdfText(place.file(QStringLiteral("e.pdf")));
        // With (?m) the ^ matches at the start of every line, so this captures the number printed
        // before each question.
        static const QRegularExpression asked(QStringLiteral("(?m)^(\\d+)\\. Multiply"));
        QStringList numbers;
        for (auto it = asked.globalMatch(text); it.hasNext();)
            numbers << it.next().captured(1);
        // Each of the two versions counts its own questions from 1 to 7, so the sequence appears
        // twice.
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7"} +
                           QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        // Matches key entries such as "3. B". The \b after the letter keeps out a number followed
        // by a longer word that starts with A to D.
        static const QRegularExpression keyed(QStringLiteral("\\b(\\d+)\\. [A-D]\\b"));
        QStringList entries;
        for (auto it = keyed.globalMatch(text); it.hasNext();)
            entries << it.next().captured(1);
        // Two versions with seven entries each make 14; a key covering the whole file would have
        // given 18 and an entry numbered 8.
        QCOMPARE(entries.size(), 2 * 7);
        QVERIFY(!entries.contains(QStringLiteral("8")));
    }
};

// The test itself opens no window, so it runs on a QCoreApplication and needs no display either.
QTEST_GUILESS_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"

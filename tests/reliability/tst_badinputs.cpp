// Bad inputs, each with its stated outcome: files given to the picker and the loader, names
// that try to climb out of their folder, and names with accents in both encodings.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/FileText.h"
#include "progress/AttemptsModel.h"
#include "progress/ResultsBrowser.h"
#include "support/ListClicks.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ResultsRecords.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui_CombineTests.h"
#include "ui_LoadTestFile.h"
#include "ui_QuorvinWindow.h"
#include "ui_TestCreator.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace quorvin;
using namespace quorvin::testing;

namespace {

// Drives the started program through its own windows with awkward input and compares what happens
// with the outcome stated in the data row. Most tests put files on the fixture's drive, start the
// program, then click and type through helpers that find the windows by way of
// Program::instance(), so those helpers need a started fixture. The checks then look at window
// state, text on screen and the files left on the drive. For files given to the loader, one
// Outcome value settles three checks together: picker open, test loaded, note shown.
enum class Outcome
{
    Loads,       // the test is loaded and ready to start
    NotATest,    // the picker passes over the click and stays open
    NotComplete, // the picker hands it over, the loader refuses it with a red note
    TooShort,    // a test of fewer than 6 questions: refused with a red note, the program goes on
};

// The rows build their files by joining Header, Questions and End, so each piece carries its own
// CR LF. A row leaves a piece out or puts a record between two of them to get its one defect.
const QByteArray Header = "\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n";
// Six questions are the fewest that load. A row that adds one good record of its own therefore
// expects 7.
const QByteArray Questions = "\"1\",\"The Capital of : \",\"Alabama\",\"Montgomery\"\r\n"
                             "\"2\",\"The Capital of : \",\"Alaska\",\"Juneau\"\r\n"
                             "\"3\",\"The Capital of : \",\"Arizona\",\"Phoenix\"\r\n"
                             "\"4\",\"The Capital of : \",\"Arkansas\",\"Little Rock\"\r\n"
                             "\"5\",\"The Capital of : \",\"California\",\"Sacramento\"\r\n"
                             "\"6\",\"The Capital of : \",\"Colorado\",\"Denver\"\r\n";
const QByteArray End = "\"EOT\",,,\r\n";
// The tests pick this file by its bare name "input.csv", so that name and this path have to change
// together.
const QString InputPath = QStringLiteral("c:\\Test\\Tests\\input.csv");

// One line of 100 MB: a header whose test name never ends, written a megabyte at a time.
void writeHugeLine(const QString &hostPath)
{
    // Opened by its host path, past the fixture, because the content is too large to build as one
    // array. WriteOnly truncates what stands there, so the empty file the caller made first leaves
    // no trace.
    QFile file(hostPath);
    // A failed QVERIFY returns from this helper and not from the test that called it; the failure
    // is still recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"BOT\",\"");
    const QByteArray megabyte(1024 * 1024, 'x');
    // 100 times 1,048,576 gives 104,857,600 bytes with no quote, comma or line end among them, so
    // the reader finds no place to stop inside the name.
    for (int i = 0; i < 100; ++i)
        QVERIFY(file.write(megabyte) == megabyte.size());
    // Closes the field and completes the header, so that its length is the one thing wrong with
    // the line.
    file.write("\",\"Question\",\"Answer\"\r\n");
}

// Every file on the test drive that is none of the given files and lies in none of the
// given folders.
QStringList filesOutside(const ProgramFixture &fixture, const QStringList &drivePaths)
{
    QStringList outside;
    // Hidden files are asked for as well, because on some platforms a name that begins with a dot
    // is hidden and a stray file of that kind would be missed.
    QDirIterator it(fixture.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        bool inside = false;
        for (const QString &path : drivePaths) {
            const QString host = fixture.hostPath(path);
            // Equality covers a given file, the prefix a given folder. The added slash keeps a
            // sibling out: for a folder NewTest, NewTest/a.csv is inside but NewTest.csv is not.
            inside = inside || file == host || file.startsWith(host + QLatin1Char('/'));
        }
        if (!inside)
            outside << file;
    }
    return outside;
}

// Types text key by key, as a keyboard with any letters would.
void typeText(QWidget *box, const QString &text)
{
    // QTest::keyClicks narrows characters to Latin-1 and would lose Greek or Polish letters, so
    // each one is sent as the text of an unknown key. A QChar is one UTF-16 unit, which is enough
    // for the letters used here.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Makes a test as a user would: name, questions, Done. Fields 1 to 3 of a row go into the
// stationary part, the fluid part and the answer; field 0, the number, is not entered.
authoring::TestCreatorWindow *makeTest(const QString &name, const QList<testfiles::Record> &rows)
{
    Program::instance()->mainWindow()->form().mnuMakeTestItem->trigger();
    authoring::TestCreatorWindow *creator = Program::instance()->testCreator();
    auto &ui = creator->form();
    typeText(ui.TestName, name);
    for (const testfiles::Record &row : rows) {
        ui.QuestionStationary->setText(row[1]);
        ui.QuestionFluid->setText(row[2]);
        ui.Answer->setText(row[3]);
        // Return in the answer box enters the question, so the three boxes have to be filled
        // before it and can be refilled after it.
        QTest::keyClick(ui.Answer, Qt::Key_Return);
    }
    QTest::keyClick(ui.TestName, Qt::Key_End); // the name box's rule sees the whole name
    QTest::mouseClick(ui.Done, Qt::LeftButton);
    return creator;
}

// "Take Test", the new-tests folder, a click on the file.
bool pickNewTest(const QString &fileName)
{
    Program::instance()->mainWindow()->form().mnuOpenTestItem->trigger();
    auto &picker = Program::instance()->existingLoadTestFile()->form();
    // The && stops at a folder that cannot be opened, so a file of the same name in another folder
    // is not clicked by mistake.
    return picker.Dir1->setPath(QStringLiteral("c:\\Test\\Tests\\NewTest")) &&
           clickEntry(picker.File1, fileName);
}

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace, and before addColumn and
// QFETCH use Outcome as a column type.
Q_DECLARE_METATYPE(Outcome)

class BadInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows that do not load give values for the first two columns and leave the other three unset.
    // testFiles() returns before it fetches those three for such rows, and that order has to stay.
    void testFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("firstQuestion"); // stationary and fluid part, answer
        QTest::addColumn<int>("questions");

        const QStringList alabama{"The Capital of : ", "Alabama", "Montgomery"};
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("empty file") << QByteArray() << Outcome::NotATest;
        QTest::newRow("byte-order mark alone") << bom << Outcome::NotATest;
        // The mark must be dropped before the first field is read. Left in place, it would stand
        // in front of the opening quote of "BOT" and the header would not be recognized.
        QTest::newRow("byte-order mark, then a test")
            << bom + Header + Questions + End << Outcome::Loads << "Capitals" << alabama << 6;
        QTest::newRow("NUL bytes only") << QByteArray(64, '\0') << Outcome::NotATest;
        // The added record comes before the usual six, so 7 questions load and its fields are the
        // ones checked. A NUL has to survive as a character: the stationary part is "a", NUL, "b",
        // three characters long, and the fluid part is a single NUL.
        QTest::newRow("NUL bytes inside fields")
            << Header + QByteArray("\"1\",\"a\0b\",\"\0\",\"x\0\"\r\n", 21) + Questions + End
            << Outcome::Loads << "Capitals"
            << QStringList{QStringLiteral("a") + QChar(0) + "b", QString(QChar(0)),
                           QStringLiteral("x") + QChar(0)}
            << 7;
        // The reader refuses a field over its limit, so the file is no test, read in
        // bounded memory (the endurance run measures it on a 1 GB file).
        QTest::newRow("a 100 MB single line") << QByteArray("huge") << Outcome::NotATest;
        // The header is in order, so the picker lets the file through. That the end record is
        // absent shows only when the loader has read to the end of the file.
        QTest::newRow("no end record") << Header + Questions << Outcome::NotComplete;
        QTest::newRow("ends inside a quoted field")
            << Header + Questions + "\"7\",\"The Capital of : \",\"Conn" << Outcome::NotComplete;
        // The last line has two commas and no line end, so it holds three fields where the full
        // end record has four. The word EOT alone must not count as the end of the test.
        QTest::newRow("ends inside a record")
            << Header + Questions + "\"EOT\",," << Outcome::NotComplete;
        // EOT stands here in the name field of the header. The loader takes the test as ended
        // there, so the six questions after it do not count and the note says "has 0 questions".
        QTest::newRow("header holding EOT: no questions")
            << QByteArray("\"BOT\",\"EOT\",\"Question\",\"Answer\"\r\n") + Questions + End
            << Outcome::TooShort;
        // The file is well formed but opens with BOR in place of BOT, which is enough for the
        // picker to pass over it.
        QTest::newRow("results record, not a test")
            << QByteArray("BOR,100 %,Ann,11-5-2021_9 08 07_AM,Capitals\r\nEOR\r\n")
            << Outcome::NotATest;
        // A quoted field ends at its next double quote; what follows up to the comma is
        // dropped. An unquoted field keeps its quotes.
        QTest::newRow("double quote inside a quoted field")
            << Header + "\"1\",\"The \"Capital\" of : \",\"Alabama\",\"Montgomery\"\r\n" +
                   Questions + End
            << Outcome::Loads << "Capitals" << QStringList{"The ", "Alabama", "Montgomery"} << 7;
        // The field does not begin with a quote, so the quotes around "hi" are ordinary characters
        // and reach the question unchanged.
        QTest::newRow("double quotes inside an unquoted field")
            << Header + "1,Say \"hi\" : ,Alabama,Montgomery\r\n" + Questions + End << Outcome::Loads
            << "Capitals" << QStringList{"Say \"hi\" : ", "Alabama", "Montgomery"} << 7;
        QByteArray bareCr = Header + Questions + End;
        // Replaces all eight line ends: the header, six questions and the end record. If a bare CR
        // did not end a record, the file would be one long line.
        bareCr.replace("\r\n", "\r");
        QTest::newRow("bare CR line ends")
            << bareCr << Outcome::Loads << "Capitals" << alabama << 6;
        // The byte E9 followed by "o" is not valid UTF-8, so the file has to be read as
        // Windows-1252, where E9 is the letter e with an acute accent.
        QTest::newRow("Windows-1252 accents")
            << QByteArray("\"BOT\",\"G\xE9ographie\",\"Question\",\"Answer\"\r\n") + Questions + End
            << Outcome::Loads << QStringLiteral("G\u00e9ographie") << alabama << 6;
        // No byte-order mark is given, so the encoding has to be found from the bytes themselves.
        // The Greek letters take two bytes each and would come out as pairs of wrong characters if
        // read as Windows-1252.
        QTest::newRow("UTF-8 accents")
            << QByteArray("\"BOT\",\"\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 "
                          "G\xC3\xA9o\",\"Question\",\"Answer\"\r\n") +
                   Questions + End
            << Outcome::Loads << QStringLiteral("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1 G\u00e9o")
            << alabama << 6;
    }

    void testFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        ProgramFixture fixture;
        // "huge" is a marker and not file content: the 100 MB are written straight to disk here,
        // so the data table does not have to hold them.
        if (bytes == "huge") {
            fixture.writeFile(InputPath, QByteArray());
            writeHugeLine(fixture.hostPath(InputPath));
        } else {
            fixture.writeFile(InputPath, bytes);
        }
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();
        // This has to succeed for a refused file too, so a true result means that the click was
        // made, not that the file was accepted.
        QVERIFY(pickTestFile(QStringLiteral("input.csv")));
        const bool pickerOpen = Program::instance()->existingLoadTestFile()->isVisible();

        QCOMPARE(fixture.doubles.programEnd->ends, 0);
        // These comparisons work both ways, so an unexpected effect fails as well as an absent
        // one. NotATest means picker open, no test, no note; NotComplete means picker closed, no
        // test, a note; Loads means picker closed, a test, no note.
        QCOMPARE(pickerOpen, outcome == Outcome::NotATest);
        QCOMPARE(window->state().testLoaded, outcome == Outcome::Loads);
        QCOMPARE(!window->statusNote()->text().isEmpty(),
                 outcome == Outcome::NotComplete || outcome == Outcome::TooShort);
        if (outcome == Outcome::NotComplete)
            QVERIFY(window->statusNote()->text().contains(QStringLiteral("not a complete test")));
        if (outcome == Outcome::TooShort)
            QVERIFY(window->statusNote()->text().contains(QStringLiteral("has 0 questions")));
        // The columns fetched below hold values for loading rows alone.
        if (outcome != Outcome::Loads)
            return;
        QFETCH(QString, heading);
        QFETCH(QStringList, firstQuestion);
        QCOMPARE(window->form().Label5->text(), heading);
        QFETCH(int, questions);
        QCOMPARE(window->form().TotalNumber->text(), QString::number(questions));
        const taking::RunState &state = window->state();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. Index 0 of the three lists is the first question.
        QCOMPARE((QStringList{state.Data2.at(0), state.Data3.at(0), state.Data4.at(0)}),
                 firstQuestion);
    }

    // The column "where" selects the window or name under test and "written" gives the exact file
    // expected. The expected names show the rule: separators go and the letters stay.
    void namesNeverClimb_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // drive path of the file made
        const QString newTests = QStringLiteral("c:\\Test\\Tests\\NewTest\\");
        const QString results = QStringLiteral("c:\\Test\\Tests\\Results\\");
        // The two backslashes are dropped and the four dots remain, so "..\..\x" becomes "....x"
        // and the file stays in the new-tests folder.
        QTest::newRow("test creator, test named ..\\..\\x")
            << "creator"
            << "..\\..\\x" << newTests + "....x.csv";
        QTest::newRow("combine window, test named ..\\..\\x")
            << "combine"
            << "..\\..\\x" << newTests + "....x.csv";
        // The results file name leaves out of the test name what file names may not hold, and
        // the leading dots that would hide the file.
        QTest::newRow("results file of a test named ..\\..\\x")
            << "test name"
            << "..\\..\\x" << results + "x_Ann_100 percent_11-5-2021_9 08 07_AM_Results.csv";
        // The same four dots are kept here, because the student's name follows "Capitals_" and the
        // dots no longer lead the file name.
        QTest::newRow("results file of a student named ../../x")
            << "student"
            << "../../x" << results + "Capitals_....x_100 percent_11-5-2021_9 08 07_AM_Results.csv";
    }

    void namesNeverClimb()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, written);
        ProgramFixture fixture;
        // The climbing name goes into the test file's header for this one case; the others load or
        // combine a test with a plain name.
        const QString testName = where == QLatin1String("test name") ? name : "Capitals";
        fixture.writeFile(InputPath, testFileBytes(testName, numberedQuestions(6)));
        fixture.start();
        app::QuorvinWindow *window = fixture.mainWindow();

        if (where == QLatin1String("creator")) {
            // One question is enough, as the test is saved here but not taken.
            makeTest(name, numberedQuestions(1));
        } else if (where == QLatin1String("combine")) {
            window->form().mnuCombineTestsItem->trigger();
            auto *combine = Program::instance()->existingCombineTests();
            auto &ui = combine->form();
            QTest::keyClicks(ui.TestName, name);
            QVERIFY(ui.Dir1->setPath(QStringLiteral("c:\\Test\\Tests")));
            QVERIFY(clickEntry(ui.File1, QStringLiteral("input.csv")));
            QTest::mouseClick(ui.DoneButton, Qt::LeftButton);
        } else {
            QTest::keyClicks(window->form().Text1,
                             where == QLatin1String("student") ? name : QStringLiteral("Ann"));
            QVERIFY(pickTestFile(QStringLiteral("input.csv")));
            QStringList answers;
            // Right answers throughout give the "100 percent" that the expected file names
            // contain.
            for (const testfiles::Record &row : numberedQuestions(6))
                answers << row[3];
            QVERIFY(answerAll(*window, answers));
            // The expected record belongs to a finished run, so this fails first, and more
            // clearly, if the run stopped short.
            QVERIFY(window->state().testFinished);
        }

        QVERIFY2(fixture.exists(written), qPrintable(written));
        // The check above pins the exact name; this one catches a file written anywhere else. Both
        // output folders are allowed as a whole, and the input file is allowed because the test
        // put it there.
        const QStringList outside = filesOutside(
            fixture, {"c:\\Test\\Tests\\NewTest", "c:\\Test\\Tests\\Results", InputPath});
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }

    void accentedNamesRoundTrip_data()
    {
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("fluid");
        // The euro sign has a place in Windows-1252 but not in Latin-1, so this row also tells
        // those two encodings apart.
        QTest::newRow("Windows-1252")
            << QStringLiteral("G\u00e9ographie") << QStringLiteral("Zo\u00eb M\u00fcller")
            << QStringLiteral("\u00c5land \u20ac");
        // Greek letters and the Polish L with stroke have no place in Windows-1252, so these texts
        // survive only in a Unicode encoding.
        QTest::newRow("beyond Windows-1252")
            << QStringLiteral("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1")
            << QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7 \u0141ukasz")
            << QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1");
        // In Windows-1252 the first two letters of the test name are the bytes C3 A9, which are
        // also valid UTF-8 for a single accented e. Written that way without a mark, the name
        // would come back shorter than it was typed.
        QTest::newRow("Windows-1252 that looks like UTF-8")
            << QStringLiteral("\u00c3\u00a9t\u00c3\u00a9") << QStringLiteral("\u00c2\u00a3")
            << QStringLiteral("\u00c3\u00a9");
    }

    // Takes the same texts through the whole chain: typed into the creator, saved, picked by file
    // name, loaded, answered, and written to a results record whose name and content both hold
    // them.
    void accentedNamesRoundTrip()
    {
        QFETCH(QString, testName);
        QFETCH(QString, student);
        QFETCH(QString, fluid);
        ProgramFixture fixture;
        fixture.start();
        QList<testfiles::Record> rows;
        QStringList answers;
        for (int k = 1; k <= 6; ++k) {
            // The number at the end makes the six answers differ, so a mix-up between questions
            // would show.
            answers << fluid + QString::number(k);
            rows << testfiles::Record{{QString::number(k), fluid + " : ",
                                       fluid + "?" + QString::number(k), answers.last()}};
        }
        makeTest(testName, rows);
        QVERIFY(fixture.exists("c:\\Test\\Tests\\NewTest\\" + testName + ".csv"));

        app::QuorvinWindow *window = fixture.mainWindow();
        typeText(window->form().Text1, student);
        // Checks the typing itself first, so that a lost letter is not mistaken for a fault in the
        // record's name.
        QCOMPARE(window->form().Text1->text(), student);
        QVERIFY(pickNewTest(testName + ".csv"));
        QCOMPARE(window->form().Label5->text(), testName);
        // Index 5 is the sixth question, so the text and the order both came back as entered.
        QCOMPARE(window->state().Data3.at(5), fluid + "?6");
        QVERIFY(answerAll(*window, answers));

        // Results go into a Results folder beneath the folder the test was loaded from, here
        // NewTest.
        const QString record = "c:\\Test\\Tests\\NewTest\\Results\\" + testName + "_" + student +
                               "_100 percent_11-5-2021_9 08 07_AM_Results.csv";
        QVERIFY2(fixture.exists(record), qPrintable(record));
        const QStringList lines =
            platform::FileText::decode(fixture.readFile(record)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), "BOR,100 %," + student + ",11-5-2021_9 08 07_AM," + testName);
        QVERIFY(lines.at(2).startsWith("1,Correct," + fluid + " : ," + fluid + "?1," +
                                       answers.first()));
    }

    // Broken results records: the results window passes over each, names its file and the
    // reason in red, and lists the good record beside it.
    void resultsRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Five right answers out of six give the "83.33 %" that a later row replaces. The rows
        // damage copies of this record, each in one place.
        const QByteArray good = capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC");
        // Thirty bytes are more than the five of "EOR" and its line end, so the cut also reaches
        // into the row before it.
        QTest::newRow("a truncated file") << good.left(good.size() - 30) << "cut short (no EOR)";
        QTest::newRow("cut inside a quoted field") << QByteArray("BOR,\"83") << "cut short";
        QByteArray noEor = good;
        noEor.replace("EOR\r\n", "");
        // The whole record that follows brings a new BOR while the first record is still open,
        // which tells this case from a file that simply ends early.
        QTest::newRow("a record without EOR") << noEor + good << "a record without EOR";
        QByteArray fewer = good;
        // Taking away one of the two neighbouring Juneau fields leaves nine fields in a row that
        // needs ten.
        fewer.replace(",Juneau,Juneau,", ",Juneau,");
        QTest::newRow("a row of fewer than ten fields") << fewer << "a row without ten fields";
        QByteArray score = good;
        score.replace("83.33 %", "eighty %");
        QTest::newRow("a score that is not a number") << score << "a score that is not a number";
        QByteArray stamp = good;
        stamp.replace("11-5-2021_9 08 07_AM", "Friday");
        QTest::newRow("a stamp that is not a date")
            << stamp << "a date and time that is not a date";
        QTest::newRow("no BOR") << QByteArray("Name,Score\r\nAnn,3\r\n")
                                << "lines that belong to no record (no BOR)";
        QTest::newRow("NUL bytes")
            << QByteArray(64, '\0') << "lines that belong to no record (no BOR)";
    }

    // A row of more than ten fields is one written before fields holding a comma were
    // quoted: no longer a broken record, its attempt is listed and nothing is red.
    void resultsRecordWithAnOldCommaRowIsListed()
    {
        ProgramFixture fixture;
        QByteArray more = capitalsRecord("Ann Lee", "11-5-2021_9 08 07_AM", "CCCWCC");
        // The unquoted comma splits one field in two and makes eleven of ten.
        more.replace("Arizona", "Arizona,AZ");
        fixture.writeFile(QStringLiteral("c:\\Test\\Results\\old.csv"), more);
        fixture.start();
        progress::ResultsBrowser *browser = Program::instance()->showResultsBrowser();
        browser->waitUntilRead();
        QCOMPARE(browser->attemptsModel()->rowCount(), 1);
        QCOMPARE(browser->attemptsModel()->index(0, 0).data().toString(),
                 QStringLiteral("Ann Lee"));
        auto *note = named<QLabel>(browser, "StatusNote");
        // The ordinary text colour shows that the old row was not reported as an error.
        QCOMPARE(ui::foreColor(note), ui::ColorCode::WindowText);
    }

    void resultsRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        ProgramFixture fixture;
        const QString broken = QStringLiteral("c:\\Test\\Results\\broken.csv");
        fixture.writeFile(broken, bytes);
        // The good record lies in a different results folder from the broken one, so this also
        // shows that both folders are read.
        fixture.writeFile(QStringLiteral("c:\\Test\\Tests\\Results\\good.csv"),
                          capitalsRecord("Bo", "11-6-2021_9 08 07_AM", "CCCCCC"));
        fixture.start();
        progress::ResultsBrowser *browser = Program::instance()->showResultsBrowser();
        browser->waitUntilRead();
        QStringList students; // the good record is listed whatever the broken file holds
        for (int row = 0; row < browser->attemptsModel()->rowCount(); ++row)
            students << browser->attemptsModel()->index(row, 0).data().toString();
        // Looks for the name and not for a count, because a broken file may still hold a whole
        // record of its own, as in the row that joins noEor and good.
        QVERIFY(students.contains(QStringLiteral("Bo")));
        auto *note = named<QLabel>(browser, "StatusNote");
        // The reason is matched from its start, right after the path and the opening bracket, so a
        // row may give just its first words, such as "cut short".
        QVERIFY2(note->text().contains(broken + QStringLiteral(" (") + reason),
                 qPrintable(note->text()));
        QCOMPARE(ui::foreColor(note), ui::ColorCode::Red);
    }
};

QTEST_MAIN(BadInputsTest)
#include "tst_badinputs.moc"

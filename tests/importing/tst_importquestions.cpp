// The import window, through its real controls: a file of questions becomes a new test.
#include "app/ImportArguments.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "editing/TestEditor.h"
#include "exchange/ImportAccount.h"
#include "importing/ImportQuestionsWindow.h"
#include "support/ImportFixtures.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "testfiles/TestContent.h"
#include "testfiles/TestFileReading.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

using namespace quorvin;
using importing::ImportQuestionsWindow;
using testing::birds;
using testing::named;

namespace {

const QByteArray threeBirds = "Which bird hoots?\towl\n"
                              "Which bird says quack?\tduck\n"
                              "Which bird is black and white?\tmagpie\n";

ImportQuestionsWindow *openWindow(testing::ProgramFixture &fixture)
{
    fixture.mainWindow()->form().mnuImportQuestions->trigger();
    ImportQuestionsWindow *window = Program::instance()->existingImportQuestions();
    if (window)
        window->setReplaceQuestion([](const QString &) {
            qFatal("asked to replace a test where no test was there");
            return false;
        });
    return window;
}

// Marks every text of the import's context as translated, so that a test sees which texts a
// translation reaches and which stay English.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, exchange::ImportText::Context) != 0)
            return QString();
        return QStringLiteral("[de] ") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

// Translates only the import window's file filter, as the catalogues hold it.
class FilterTranslator : public QTranslator
{
public:
    FilterTranslator() { QCoreApplication::installTranslator(this); }
    ~FilterTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, ImportQuestionsWindow::staticMetaObject.className()) != 0 ||
            qstrcmp(sourceText, ImportQuestionsWindow::markedFileFilter()) != 0)
            return QString();
        return QStringLiteral("Fragendateien (*.gift);;Alle Dateien (*)");
    }
    bool isEmpty() const override { return false; }
};

bool isRed(const ui::StatusNote *note)
{
    return ui::foreColor(note) != ui::ColorCode::WindowText;
}

} // namespace

class ImportQuestionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A bank with a header row and a key column: the panel above the preview says what each
    // column was taken as and why; each wrong answer has a cell of its own; a teacher who
    // changes a column's role or the header sees the preview follow at once.
    void columnRolesFollowTheTeacher()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Bank.csv"),
                          "Question,Answer 1,Answer 2,Answer 3,correct\n"
                          "Capital of France?,Berlin,Paris,Rome,2\n"
                          "Capital of Italy?,Madrid,Oslo,Rome,3\n"
                          "Capital of Italy?,Madrid,Oslo,Rome,C\n");
        ImportQuestionsWindow *window = openWindow(fixture);
        QVERIFY(window);
        auto *panel = named<QWidget>(window, "ColumnRolesPanel");
        QVERIFY(!panel->isVisibleTo(window));
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Bank.csv")));
        QVERIFY(panel->isVisibleTo(window));

        auto *preview = named<QTableWidget>(window, "ImportPreview");
        const auto rowText = [preview](int row) {
            QStringList cells;
            for (int column = 0; column < preview->columnCount(); ++column)
                cells << (preview->item(row, column) ? preview->item(row, column)->text()
                                                     : QString());
            return cells.join(u'|');
        };
        QCOMPARE(preview->rowCount(), 3);
        QCOMPARE(rowText(0), QStringLiteral("2|Capital of France?|Paris|Berlin|Rome"));
        QCOMPARE(rowText(2), QStringLiteral("4 (repeats 3)|Capital of Italy?|Rome|Madrid|Oslo"));
        QCOMPARE(preview->horizontalHeaderItem(4)->text(), QStringLiteral("Wrong answer 2"));
        QCOMPARE(named<QLabel>(window, "ImportAccount")->text(),
                 QStringLiteral("3 questions (1 repeated), none left out"));
        const QString decisions = named<QLabel>(window, "ColumnDecisions")->text();
        QVERIFY2(decisions.contains(QStringLiteral("Row 1 is a header")), qPrintable(decisions));
        QVERIFY2(decisions.contains(QStringLiteral("Column 5 (correct) is the key")),
                 qPrintable(decisions));
        auto *keyRole = named<QComboBox>(window, "ColumnRole5");
        QCOMPARE(keyRole->currentData().toInt(), int(exchange::ColumnRole::Key));
        QCOMPARE(named<QComboBox>(window, "ColumnRole2")->currentData().toInt(),
                 int(exchange::ColumnRole::Choice));
        QVERIFY(!keyRole->accessibleName().isEmpty());

        // The teacher says column 2 is the answer and the others wrong answers.
        named<QComboBox>(window, "ColumnRole2")->setCurrentIndex(int(exchange::ColumnRole::Answer));
        named<QComboBox>(window, "ColumnRole3")->setCurrentIndex(int(exchange::ColumnRole::Wrong));
        named<QComboBox>(window, "ColumnRole4")->setCurrentIndex(int(exchange::ColumnRole::Wrong));
        QVERIFY2(window->statusNote()->text().contains(QStringLiteral("key column")),
                 qPrintable(window->statusNote()->text()));
        QVERIFY(isRed(window->statusNote()));
        QVERIFY(!named<QPushButton>(window, "ImportButton")->isEnabled());
        keyRole->setCurrentIndex(int(exchange::ColumnRole::Ignore));
        QVERIFY(window->statusNote()->text().isEmpty());
        QCOMPARE(rowText(0), QStringLiteral("2|Capital of France?|Berlin|Paris|Rome"));

        // The first row as a question.
        named<QComboBox>(window, "HeaderRow")->setCurrentIndex(2);
        QCOMPARE(preview->rowCount(), 4);
        QCOMPARE(preview->item(0, 1)->text(), QStringLiteral("Question"));
        QVERIFY(named<QPushButton>(window, "ImportButton")->isEnabled());
    }

    // In another language the window shows why an item was left out, the account and how the
    // columns were taken in that language; --import's lines stay English, as scripts read them.
    void aTranslationReachesTheWindowButNotTheImportLines()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), birds);
        const MarkingTranslator translator;
        ImportQuestionsWindow *window = openWindow(fixture);
        QVERIFY(window);
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));

        auto *leftOut = named<QListWidget>(window, "LeftOut");
        QCOMPARE(leftOut->count(), 1);
        QCOMPARE(leftOut->item(0)->text(), QStringLiteral("Line 5: [de] no answer"));
        QCOMPARE(named<QLabel>(window, "ImportAccount")->text(),
                 QStringLiteral("[de] [de] 7 questions, 1 left out: [de] [de] no answer (1)"));
        QVERIFY2(named<QLabel>(window, "ColumnDecisions")->text().startsWith(u"[de] "),
                 qPrintable(named<QLabel>(window, "ColumnDecisions")->text()));

        const exchange::ImportedTest imported = exchange::importQuestionsFromFile(
            fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        QCOMPARE(app::leftOutLines(QStringLiteral("Birds.tsv"), imported),
                 QStringList{QStringLiteral("Birds.tsv:5: left out: no answer")});
        const QStringList report = app::importReport(QStringLiteral("Birds.tsv"), imported);
        QVERIFY(!report.isEmpty());
        for (const QString &line : report)
            QVERIFY2(!line.contains(u"[de]"), qPrintable(line));
        QCOMPARE(report.last(),
                 QStringLiteral("Birds.tsv: 7 questions, 1 left out: no answer (1)"));

        // A file that cannot be imported: the window says why in the user's language.
        fixture.writeFile(QStringLiteral("c:\\Import\\Empty.txt"), QByteArray());
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Empty.txt")));
        QVERIFY2(window->statusNote()->text().endsWith(u": [de] The file is empty."),
                 qPrintable(window->statusNote()->text()));
    }

    // The open dialog's filter is made from the table of formats; the text marked for
    // translation must be the one the table makes, or no catalogue's translation is found.
    void theFileFilterFollowsTheTableAndIsTranslated()
    {
        QCOMPARE(ImportQuestionsWindow::fileFilter(),
                 QString::fromUtf8(ImportQuestionsWindow::markedFileFilter()));
        const FilterTranslator translator;
        QCOMPARE(ImportQuestionsWindow::fileFilter(),
                 QStringLiteral("Fragendateien (*.gift);;Alle Dateien (*)"));
    }

    // The whole road: the file's questions in the preview, what is left out with its line, the
    // name proposed from the file; Import writes the test with its wrong answers, the status
    // line names it, and "Take It" loads it in the main window.
    void importsAFileAndTakesIt()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), birds);
        ImportQuestionsWindow *window = openWindow(fixture);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->objectName(), QStringLiteral("ImportQuestions"));
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));

        auto *preview = named<QTableWidget>(window, "ImportPreview");
        QCOMPARE(preview->rowCount(), 7);
        QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("penguin"));
        auto *leftOut = named<QListWidget>(window, "LeftOut");
        QCOMPARE(leftOut->count(), 1);
        QVERIFY2(leftOut->item(0)->text().startsWith(QStringLiteral("Line 5: ")),
                 qPrintable(leftOut->item(0)->text()));
        auto *name = named<QLineEdit>(window, "TestName");
        QCOMPARE(name->text(), QStringLiteral("Birds"));

        name->setText(QStringLiteral("Bird Quiz"));
        auto *import = named<QPushButton>(window, "ImportButton");
        QVERIFY(import->isEnabled());
        import->click();
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\BirdQuiz.csv");
        QCOMPARE(window->writtenPath(), path);
        QVERIFY2(window->statusNote()->text().contains(path),
                 qPrintable(window->statusNote()->text()));
        QVERIFY(!isRed(window->statusNote()));

        const testfiles::TestFileContent written = testfiles::readTestContentFile(path);
        QCOMPARE(written.outcome, testfiles::TestFileContent::Outcome::Complete);
        QCOMPARE(written.test.name, QStringLiteral("Bird Quiz")); // blanks kept inside
        QCOMPARE(written.test.questions.size(), 7);
        QCOMPARE(written.test.questions.at(0).answer, QStringLiteral("penguin"));
        QCOMPARE(written.test.questions.at(0).wrongAnswers, (QStringList{"sparrow", "eagle"}));

        // "Edit It" opens the new test in a test editor.
        auto *edit = named<QPushButton>(window, "EditImported");
        QVERIFY(edit->isVisible());
        edit->click();
        editing::TestEditor *editor = nullptr;
        for (QWidget *topLevel : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<editing::TestEditor *>(topLevel);
                found && found->isVisible())
                editor = found;
        }
        QVERIFY(editor);
        QCOMPARE(editor->drivePath(), path);
        editor->close();

        auto *take = named<QPushButton>(window, "TakeImported");
        QVERIFY(take->isVisible() && take->isEnabled());
        take->click();
        QVERIFY(fixture.mainWindow()->state().testLoaded);
    }

    // A test of that name is replaced only when the user says yes.
    void asksBeforeReplacingATest_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void asksBeforeReplacingATest()
    {
        QFETCH(bool, replace);
        testing::ProgramFixture fixture;
        fixture.start();
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Birds.csv");
        const QByteArray old = "\"BOT\",\"Birds\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n";
        fixture.writeFile(path, old);
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), birds);
        ImportQuestionsWindow *window = openWindow(fixture);
        QString asked;
        window->setReplaceQuestion([&](const QString &drivePath) {
            asked = drivePath;
            return replace;
        });
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        QCOMPARE(window->importQuestions(), replace);
        QCOMPARE(asked, path);
        QCOMPARE(fixture.readFile(path) == old, !replace);
        QVERIFY(window->statusNote()->text().contains(path));
    }

    // Fewer than six questions are written all the same, with a note that the test cannot be
    // taken yet; "Take It" is not offered.
    void shortTestIsWrittenWithANote()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Three.tsv"), threeBirds);
        ImportQuestionsWindow *window = openWindow(fixture);
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Three.tsv")));
        QVERIFY(window->importQuestions());
        QVERIFY(fixture.exists(QStringLiteral("c:\\Test\\Tests\\NewTest\\Three.csv")));
        QVERIFY2(window->statusNote()->text().contains(QStringLiteral("at least 6")),
                 qPrintable(window->statusNote()->text()));
        QVERIFY(!named<QPushButton>(window, "TakeImported")->isEnabled());
    }

    // A file that holds no questions it can read: a red note, an empty preview, nothing to
    // import and nothing written.
    void refusesAFileItCannotRead_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "empty.txt" << QByteArray();
        QTest::newRow("broken XML") << "quiz.xml"
                                    << QByteArray("<?xml version=\"1.0\"?>\n<quiz><question "
                                                  "type=\"multichoice\"><name>");
        QTest::newRow("a picture")
            << "photo.gift" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }

    void refusesAFileItCannotRead()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        testing::ProgramFixture fixture;
        fixture.start();
        const QString drivePath = QStringLiteral("c:\\Import\\") + fileName;
        fixture.writeFile(drivePath, bytes);
        ImportQuestionsWindow *window = openWindow(fixture);
        window->openFile(fixture.hostPath(drivePath));
        QVERIFY(isRed(window->statusNote()));
        QVERIFY(window->statusNote()->text().contains(fileName));
        QCOMPARE(named<QTableWidget>(window, "ImportPreview")->rowCount(), 0);
        QVERIFY(!named<QPushButton>(window, "ImportButton")->isEnabled());
        QVERIFY(!window->importQuestions());
        QCOMPARE(QDir(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\NewTest")))
                     .entryList(QDir::Files),
                 QStringList());
    }

    // Enter in the name imports; Escape closes the window.
    void keys()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), birds);
        ImportQuestionsWindow *window = openWindow(fixture);
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        auto *name = named<QLineEdit>(window, "TestName");
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(fixture.exists(QStringLiteral("c:\\Test\\Tests\\NewTest\\Birds.csv")));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!Program::instance()->existingImportQuestions());
    }

    // The window opens centred on its screen, with the focus on "Choose File…", not in the
    // read-only file box.
    void opensCentredOnChooseFile()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        ImportQuestionsWindow *window = openWindow(fixture);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), named<QPushButton>(window, "ChooseFile"));
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY(frame.width() < screen.width() && frame.height() < screen.height());
        QCOMPARE(frame.topLeft(), quorvin::ui::placedInside(frame, screen));
    }

    // A name of left-out characters only greys Import out, and the status line says why; a
    // usable name takes the note away.
    void aNameThatCleansToNothingSaysWhy()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), birds);
        ImportQuestionsWindow *window = openWindow(fixture);
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        auto *name = named<QLineEdit>(window, "TestName");
        auto *import = named<QPushButton>(window, "ImportButton");
        name->clear();
        QTest::keyClicks(name, QStringLiteral("???"));
        QVERIFY(!import->isEnabled());
        QVERIFY(isRed(window->statusNote()));
        QVERIFY2(window->statusNote()->text().contains(QStringLiteral("test name")),
                 qPrintable(window->statusNote()->text()));
        QTest::keyClick(name, Qt::Key_B);
        QVERIFY(import->isEnabled());
        QVERIFY(window->statusNote()->text().isEmpty());
    }
};

QTEST_MAIN(ImportQuestionsTest)
#include "tst_importquestions.moc"

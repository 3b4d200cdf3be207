#include "editing/QuestionTableModel.h"
#include "editing/TestEditor.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "ui/AccessibleNames.h"
#include "ui/StatusNote.h"
#include "ui/WindowPlacement.h"
#include "ui_TestEditor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using quorvin::editing::TestEditor;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

namespace {

const QString TestPath = QStringLiteral("c:\\Test\\Tests\\Cafe.csv");

// Eight questions in Windows-1252, with wrong-answer lines, as the program writes them.
const QByteArray Cafe = "\"BOT\",\"Caf\xE9 words\",\"Question\",\"Answer\"\r\n"
                        "\"1\",\"Say : \",\"coffee\",\"caf\xE9\"\r\n"
                        "\"2\",\"Say : \",\"tea\",\"th\xE9\"\r\n"
                        "\"3\",\"Say : \",\"cream\",\"cr\xE8me\"\r\n"
                        "\"4\",\"Say : \",\"bread\",\"pain\"\r\n"
                        "\"5\",\"Say : \",\"water\",\"eau\"\r\n"
                        "\"6\",\"Say : \",\"milk\",\"lait\"\r\n"
                        "\"7\",\"Say : \",\"wine\",\"vin\"\r\n"
                        "\"8\",\"Say : \",\"sugar\",\"sucre\"\r\n"
                        "\"EOT\",,,\r\n"
                        "\"WRONG\",\"1\",\"caf\xE8\",\"kaf\xE9\"\r\n"
                        "\"WRONG\",\"7\",\"vain\"\r\n";

// Answers the next message box with the given button once it is up.
void answerNextQuestion(QMessageBox::StandardButton button, QString *asked = nullptr)
{
    QTimer::singleShot(0, [button, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (asked)
            *asked = box->objectName();
        box->button(button)->click();
    });
}

} // namespace

class TestEditorTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_fixture;
    QPointer<TestEditor> m_editor;

    TestEditor &openEditor(const QString &path = TestPath)
    {
        m_editor = new TestEditor;
        m_editor->show();
        QApplication::setActiveWindow(m_editor);
        if (!QTest::qWaitForWindowActive(m_editor))
            qWarning("the editor did not become active");
        if (!path.isEmpty() && !m_editor->openTest(path))
            qWarning("the test was not opened");
        return *m_editor;
    }

    QTableView *table() const { return m_editor->form().QuestionTable; }

    // A key on the widget with the focus, and what it set going (a cell's editing ends
    // through a queued call).
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_editor;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    QString cell(int row, int column) const
    {
        return table()->model()->index(row, column).data().toString();
    }

private Q_SLOTS:
    // The names a screen reader hears, as the program gives them.
    void initTestCase() { quorvin::ui::installAccessibleNames(); }

    void init()
    {
        m_fixture = std::make_unique<ProgramFixture>();
        m_fixture->writeFile(TestPath, Cafe);
        m_fixture->writeFile(QStringLiteral("c:\\Test\\Tests\\NewTest\\keep"), "");
    }

    void cleanup()
    {
        if (m_editor) {
            m_editor->model()->undoStack()->setClean();
            delete m_editor;
        }
        m_fixture.reset();
    }

    // Opened and saved unchanged, the file keeps every byte; edited from the keyboard, saved
    // with Ctrl+S, the change is on disk; undone and saved again, the file is as it was.
    void editsAndSavesFromTheKeyboard()
    {
        TestEditor &editor = openEditor();
        QCOMPARE(editor.form().TestName->text(), QStringLiteral("Caf\u00e9 words"));
        QCOMPARE(cell(0, 4), QStringLiteral("caf\u00e8"));
        QVERIFY(table()->hasFocus());
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fixture->readFile(TestPath), Cafe);

        // Down to question 2, right to its answer, Enter to edit, type, Enter to keep.
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        key(Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Eacute,
                            QStringLiteral("\u00e9"), Qt::NoModifier);
        key(Qt::Key_Return);
        QCOMPARE(cell(1, 3), QStringLiteral("th\u00e9\u00e9"));
        QVERIFY(editor.hasUnsavedChanges());
        QVERIFY(editor.windowTitle().contains(QStringLiteral("changed")));
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!editor.hasUnsavedChanges());
        QByteArray changed = Cafe;
        changed.replace("\"th\xE9\"", "\"th\xE9\xE9\"");
        QCOMPARE(m_fixture->readFile(TestPath), changed);

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(1, 3), QStringLiteral("th\u00e9"));
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cell(1, 3), QStringLiteral("th\u00e9\u00e9"));
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fixture->readFile(TestPath), Cafe);
    }

    // Insert adds after the current question, Alt+Down moves it, Ctrl+Delete deletes; the
    // saved file is numbered 1 to N in table order, its wrong-answer lines renumbered too.
    void addsMovesAndDeletesQuestions()
    {
        TestEditor &editor = openEditor();
        key(Qt::Key_Insert); // a new question 2
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Say : "));
        key(Qt::Key_Return);
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("juice"));
        key(Qt::Key_Return);
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jus"));
        key(Qt::Key_Return);
        key(Qt::Key_Down, Qt::AltModifier); // now question 3
        QCOMPARE(cell(2, 2), QStringLiteral("juice"));
        key(Qt::Key_Home);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Delete, Qt::ControlModifier); // question 1 goes
        QCOMPARE(table()->model()->rowCount(), 8);
        editor.form().SaveTest->click();

        QByteArray expected = "\"BOT\",\"Caf\xE9 words\",\"Question\",\"Answer\"\r\n"
                              "\"1\",\"Say : \",\"tea\",\"th\xE9\"\r\n"
                              "\"2\",\"Say : \",\"juice\",\"jus\"\r\n"
                              "\"3\",\"Say : \",\"cream\",\"cr\xE8me\"\r\n"
                              "\"4\",\"Say : \",\"bread\",\"pain\"\r\n"
                              "\"5\",\"Say : \",\"water\",\"eau\"\r\n"
                              "\"6\",\"Say : \",\"milk\",\"lait\"\r\n"
                              "\"7\",\"Say : \",\"wine\",\"vin\"\r\n"
                              "\"8\",\"Say : \",\"sugar\",\"sucre\"\r\n"
                              "\"EOT\",,,\r\n"
                              "\"WRONG\",\"7\",\"vain\"\r\n";
        QCOMPARE(m_fixture->readFile(TestPath), expected);
    }

    // Ctrl+F opens the find bar; Enter finds cell after cell; Escape closes the bar and
    // gives the table its focus back; Escape there closes the window.
    void findsAndClosesWithEscape()
    {
        TestEditor &editor = openEditor();
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(editor.form().FindBar->isVisible());
        QVERIFY(editor.form().FindText->hasFocus());
        QTest::keyClicks(editor.form().FindText, QStringLiteral("CAF"));
        key(Qt::Key_Return);
        QCOMPARE(table()->currentIndex(), table()->model()->index(0, 3)); // "caf\u00e9"
        key(Qt::Key_Return);
        QCOMPARE(table()->currentIndex(), table()->model()->index(0, 4)); // "caf\u00e8"
        key(Qt::Key_Return);
        QCOMPARE(table()->currentIndex(), table()->model()->index(0, 3)); // round again
        key(Qt::Key_Escape);
        QVERIFY(!editor.form().FindBar->isVisible());
        QVERIFY(table()->hasFocus());
        QVERIFY(!editor.findNext(QStringLiteral("nowhere")));
        QVERIFY(!editor.statusNote()->text().isEmpty());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!m_editor); // closed, and gone
    }

    // Closing with unsaved changes asks; Cancel keeps the window, Discard closes it, Save
    // writes first.
    void asksBeforeLosingChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    }

    void asksBeforeLosingChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        TestEditor &editor = openEditor();
        QVERIFY(editor.model()->setData(editor.model()->index(0, 3), QStringLiteral("kafe")));
        QString asked;
        answerNextQuestion(QMessageBox::StandardButton(answer), &asked);
        editor.close();
        QCOMPARE(asked, QStringLiteral("SaveChangesQuestion"));
        if (closes)
            QTRY_VERIFY(m_editor.isNull());
        else
            QVERIFY(m_editor && m_editor->isVisible());
        QCOMPARE(m_fixture->readFile(TestPath).contains("\"kafe\""), saved);
    }

    // A file read only in part opens what could be read and says where reading stopped; it
    // is never saved over, only under a new name.
    void savesAPartlyReadFileOnlyUnderANewName()
    {
        const QByteArray cut = Cafe.left(Cafe.indexOf("\"4\""));
        m_fixture->writeFile(TestPath, cut);
        TestEditor &editor = openEditor();
        QVERIFY(editor.isReadInPart());
        QCOMPARE(table()->model()->rowCount(), 3);
        QVERIFY(editor.statusNote()->text().contains(QStringLiteral("line 5")));

        editor.form().TestName->setFocus();
        editor.form().TestName->selectAll();
        QTest::keyClicks(editor.form().TestName, QStringLiteral("Cafe: part 1"));
        key(Qt::Key_S, Qt::ControlModifier); // goes to Save As
        const QString newPath = QStringLiteral("c:\\Test\\Tests\\NewTest\\Cafepart1.csv");
        QCOMPARE(editor.drivePath(), newPath);
        QCOMPARE(editor.form().TestName->text(), QStringLiteral("Cafe: part 1"));
        QCOMPARE(m_fixture->readFile(TestPath), cut);
        QVERIFY(m_fixture->readFile(newPath).startsWith("\"BOT\",\"Cafe: part 1\""));
        QVERIFY(m_fixture->readFile(newPath).contains("\"3\",\"Say : \",\"cream\""));
        QVERIFY(!editor.isReadInPart());
        key(Qt::Key_S, Qt::ControlModifier); // now over the new file
        QCOMPARE(editor.drivePath(), newPath);
        QCOMPARE(m_fixture->readFile(TestPath), cut);
    }

    void aPartlyReadFileIsNotSavedOverByItsOwnName()
    {
        const QString path = QStringLiteral("c:\\Test\\Tests\\NewTest\\Short.csv");
        const QByteArray cut =
            "\"BOT\",\"Short\",\"Question\",\"Answer\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n";
        m_fixture->writeFile(path, cut);
        TestEditor &editor = openEditor(path);
        QVERIFY(!editor.saveAs());
        QCOMPARE(m_fixture->readFile(path), cut);
        QVERIFY(editor.statusNote()->text().contains(QStringLiteral("another name")));
        QVERIFY(editor.isReadInPart());
    }

    // Save As into a file that exists asks before replacing it.
    void saveAsAsksBeforeReplacingAnotherTest()
    {
        const QString other = QStringLiteral("c:\\Test\\Tests\\NewTest\\Caf\u00e9words.csv");
        m_fixture->writeFile(other, "keep me");
        TestEditor &editor = openEditor();
        QString asked;
        answerNextQuestion(QMessageBox::No, &asked);
        QVERIFY(!editor.saveAs());
        QCOMPARE(asked, QStringLiteral("ReplaceQuestion"));
        QCOMPARE(m_fixture->readFile(other), QByteArray("keep me"));
        answerNextQuestion(QMessageBox::Yes);
        QVERIFY(editor.saveAs());
        QVERIFY(m_fixture->readFile(other).startsWith("\"BOT\",\"Caf\xE9 words\""));
    }

    // A new name keeps its blanks inside the file; only the file name loses what a file name
    // cannot hold.
    void savesANewNameWithItsBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("path");

        QTest::newRow("blanks between words") << "Capitals of Europe"
                                              << "Capitals of Europe"
                                              << "c:\\Test\\Tests\\NewTest\\CapitalsofEurope.csv";
        QTest::newRow("blanks at the ends and in runs, characters a file name cannot hold")
            << "  Cafe:  part 1?  "
            << "Cafe: part 1?"
            << "c:\\Test\\Tests\\NewTest\\Cafepart1.csv";
        QTest::newRow("a double quote") << "Say \"hi\""
                                        << "Say 'hi'"
                                        << "c:\\Test\\Tests\\NewTest\\Sayhi.csv";
    }
    void savesANewNameWithItsBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, path);

        TestEditor &editor = openEditor();
        editor.form().TestName->setFocus();
        editor.form().TestName->selectAll();
        QTest::keyClicks(editor.form().TestName, typed);
        QVERIFY(editor.saveAs());
        QCOMPARE(editor.drivePath(), path);
        QCOMPARE(editor.form().TestName->text(), stored);
        const QByteArray written = m_fixture->readFile(path);
        QVERIFY2(written.startsWith("\"BOT\",\"" + stored.toLatin1() + "\",\"Question\""),
                 written.left(60).constData());
        QCOMPARE(m_fixture->readFile(TestPath), Cafe); // the file opened stays as it was
    }

    // A file that is no test opens nothing; a file with lines left out opens and says so.
    void notesWhatItCouldNotTake_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("noted");
        QTest::newRow("no test") << QByteArray("\"BOR\",\"x\",\"y\",\"z\"\r\n") << false
                                 << QStringLiteral("not a test");
        QTest::newRow("a line left out") << Cafe + "\"WRONG\",\"12\",\"x\"\r\n"
                                         << true << QStringLiteral("line 13");
    }

    void notesWhatItCouldNotTake()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QFETCH(QString, noted);
        m_fixture->writeFile(TestPath, bytes);
        TestEditor &editor = openEditor(QString());
        QCOMPARE(editor.openTest(TestPath), opens);
        QCOMPARE(editor.drivePath().isEmpty(), !opens);
        QVERIFY2(editor.statusNote()->text().contains(noted),
                 qPrintable(editor.statusNote()->text()));
    }

    // The exam settings are shown, reached by Tab after the test name and edited from the keyboard;
    // an unchanged save keeps the file's bytes, each change is saved and undone like any other.
    void editsTheExamSettingsFromTheKeyboard()
    {
        const QByteArray exam = Cafe + "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n"
                                       "\"SETTING\",\"TimeLimit\",\"20\"\r\n";
        m_fixture->writeFile(TestPath, exam);
        TestEditor &editor = openEditor();
        auto &form = editor.form();
        QCOMPARE(form.ExamTimeLimit->value(), 20);
        QCOMPARE(form.ExamQuestions->text(), QStringLiteral("All"));
        QVERIFY(form.ExamMarksAtEnd->isChecked());
        QVERIFY(!editor.hasUnsavedChanges());
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fixture->readFile(TestPath), exam);

        form.TestName->setFocus();
        key(Qt::Key_Tab);
        QVERIFY(form.ExamTimeLimit->hasFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
        key(Qt::Key_Tab);
        QVERIFY(form.ExamQuestions->hasFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        key(Qt::Key_Tab);
        QVERIFY(form.ExamMarksAtEnd->hasFocus());
        key(Qt::Key_Space);
        QVERIFY(!form.ExamMarksAtEnd->isChecked());
        key(Qt::Key_Tab);
        QVERIFY(table()->hasFocus());
        QVERIFY(editor.hasUnsavedChanges());
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fixture->readFile(TestPath), Cafe + "\"SETTING\",\"TimeLimit\",\"45\"\r\n"
                                                       "\"SETTING\",\"Questions\",\"8\"\r\n");

        // Three steps back: the controls show the settings read, and so does the file saved.
        for (int step = 0; step < 3; ++step)
            key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.ExamTimeLimit->value(), 20);
        QCOMPARE(form.ExamQuestions->value(), 0);
        QVERIFY(form.ExamMarksAtEnd->isChecked());
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_fixture->readFile(TestPath), Cafe + "\"SETTING\",\"TimeLimit\",\"20\"\r\n"
                                                       "\"SETTING\",\"Feedback\",\"AtEnd\"\r\n");
    }

    // A draw the test cannot give is named in the status line and not saved.
    void aDrawTheTestCannotGiveIsNamed_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("fewer than six") << 5;
        QTest::newRow("more than the eight questions") << 9;
    }

    void aDrawTheTestCannotGiveIsNamed()
    {
        QFETCH(int, drawn);
        TestEditor &editor = openEditor();
        editor.form().ExamQuestions->setValue(drawn);
        const QString note = editor.statusNote()->text();
        QVERIFY2(note.contains(QStringLiteral("draws %1").arg(drawn)), qPrintable(note));
        editor.form().ExamQuestions->setValue(8);
        QVERIFY(!editor.statusNote()->text().contains(QStringLiteral("draws")));
        editor.form().ExamQuestions->setValue(drawn);
        QVERIFY(editor.save());
        QCOMPARE(m_fixture->readFile(TestPath), Cafe);
        editor.form().ExamQuestions->setValue(8);
        QVERIFY(editor.save());
        QCOMPARE(m_fixture->readFile(TestPath), Cafe + "\"SETTING\",\"Questions\",\"8\"\r\n");
    }

    // Every control says what it is to assistive technology.
    void everyControlHasAnAccessibleName()
    {
        TestEditor &editor = openEditor();
        for (const char *name :
             {"TestName", "ExamGroup", "ExamTimeLimit", "ExamQuestions", "ExamMarksAtEnd",
              "QuestionTable", "AddQuestion", "DeleteQuestion", "MoveUp", "MoveDown", "SaveTest",
              "FindText", "FindNext", "StatusNote"}) {
            auto *widget = named<QWidget>(&editor, name);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), name);
        }
        QCOMPARE(editor.objectName(), QStringLiteral("TestEditor"));
    }

    // A changed test whose lines all end in a line feed alone is saved so; its wrong-answer
    // lines too.
    void aChangedTestKeepsLineFeedsAlone()
    {
        QByteArray lineFeeds = Cafe;
        lineFeeds.replace("\r\n", "\n");
        m_fixture->writeFile(TestPath, lineFeeds);
        TestEditor &editor = openEditor();
        QVERIFY(editor.model()->setData(editor.model()->index(1, 3), QStringLiteral("the")));
        QVERIFY(editor.save());
        QByteArray changed = lineFeeds;
        changed.replace("\"th\xE9\"", "\"the\"");
        QCOMPARE(m_fixture->readFile(TestPath), changed);
        // Only a wrong answer changed: the lines after the test's end are written anew.
        QVERIFY(editor.model()->setData(editor.model()->index(6, 4), QStringLiteral("wine")));
        QVERIFY(editor.save());
        QVERIFY(!m_fixture->readFile(TestPath).contains('\r'));
    }

    // A file name typed into the open dialog and taken with Enter leaves no completion list
    // behind: the keys after it reach the editor's table.
    void aNameTypedInTheOpenDialogLeavesTheKeysToTheEditor()
    {
        m_fixture->writeFile(QStringLiteral("c:\\Test\\Tests\\Cafe copy.csv"), Cafe);
        TestEditor &editor = openEditor(QString());
        editor.chooseTest();
        auto *dialog = named<QFileDialog>(&editor, "OpenTestDialog");
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name && name->completer());
        // The folder is read in the background; the list completes once it is there.
        auto *files = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QTRY_VERIFY(files && files->model()->rowCount(files->rootIndex()) >= 2);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Caf"));
        QTRY_VERIFY(name->completer()->popup()->isVisible());
        QTest::keyClicks(name, QStringLiteral("e.csv"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(editor.drivePath(), TestPath);

        QVERIFY(!name->completer()->popup()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTRY_VERIFY(table()->hasFocus());
        const int row = table()->currentIndex().row();
        key(Qt::Key_Down);
        QCOMPARE(table()->currentIndex().row(), row + 1);
    }

    // The editor opens centred on its screen, however large it is (a window system centres
    // only windows well smaller than the screen, if any).
    void opensCentred()
    {
        m_editor = new TestEditor;
        TestEditor &editor = *m_editor;
        const QRect screen = editor.screen()->availableGeometry();
        editor.resize(screen.size() * 0.95);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QRect frame = editor.frameGeometry();
        QVERIFY(frame.width() < screen.width() && frame.height() < screen.height());
        QCOMPARE(frame.topLeft(), quorvin::ui::placedInside(frame, screen));
    }
};

QTEST_MAIN(TestEditorTest)
#include "tst_testeditor.moc"

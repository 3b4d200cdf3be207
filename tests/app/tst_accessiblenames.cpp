// What a screen reader hears, read through Qt's own accessibility interface, window by
// window.

#include "app/AboutWindow.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "authoring/TestCreatorWindow.h"
#include "combining/CombineTestsWindow.h"
#include "editing/TestEditor.h"
#include "importing/ImportQuestionsWindow.h"
#include "picking/LoadTestFileWindow.h"
#include "platform/Timer.h"
#include "progress/ResultsBrowser.h"
#include "progress/ResumeTest.h"
#include "support/ImportFixtures.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/TakingDriver.h"
#include "support/TestFiles.h"
#include "ui/AccessibleNames.h"
#include "ui/StatusNote.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;
using quorvin::testing::windowNamed;

namespace {

QString accessibleText(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(text) : QString();
}

// A caption a listener can say: its letters and digits. "+", "<" and "->" are symbols that
// only repeat what the button's name says in words.
bool captionSaysSomething(const QString &caption)
{
    return std::any_of(caption.cbegin(), caption.cend(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

// Every button of the window that shows a caption in words is named with that caption, as
// it reads now (label in name). Returns the buttons that are not, with their names.
QStringList buttonsNotNamedByCaption(QWidget *window)
{
    QStringList faults;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->property(ui::CaptionHiddenProperty).toBool())
            continue;
        const QString caption = QString(button->text()).remove(QLatin1Char('&')).trimmed();
        if (!captionSaysSomething(caption))
            continue;
        const QString name = accessibleText(button, QAccessible::Name);
        if (!name.contains(caption, Qt::CaseInsensitive))
            faults << button->objectName() + QStringLiteral(" \"") + caption +
                          QStringLiteral("\" named \"") + name + QLatin1Char('"');
    }
    return faults;
}

} // namespace

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFocusableControlSaysItsRole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
             {"Quorvin", "LoadTestFile", "TestCreator", "CombineTests", "About", "ResultsBrowser",
              "ResumeTest", "ImportQuestions", "PrintTest"})
            QTest::newRow(window) << window;
    }

    // Every control of the window that the keyboard can reach, shown or not, has a name of
    // its own: not empty, and not the object name a screen reader would otherwise fall back
    // on. (Text that can only be selected with the mouse, such as a status line, is read as
    // its text.)
    void everyFocusableControlSaysItsRole()
    {
        QFETCH(QString, window);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QVERIFY(shown);
        int checked = 0;
        for (QWidget *control : shown->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString name = accessibleText(control, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(name != control->objectName(), qPrintable(control->objectName()));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void labelsNameTheirBoxes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("student name") << "Quorvin"
                                      << "Text1"
                                      << "Label2";
        QTest::newRow("in order") << "Quorvin"
                                  << "Option5"
                                  << "Label3";
        QTest::newRow("random") << "Quorvin"
                                << "Option6"
                                << "Label4";
        QTest::newRow("creator name") << "TestCreator"
                                      << "TestName"
                                      << "Label7";
        QTest::newRow("stationary part") << "TestCreator"
                                         << "QuestionStationary"
                                         << "Label1";
        QTest::newRow("fluid part") << "TestCreator"
                                    << "QuestionFluid"
                                    << "Label2";
        QTest::newRow("answer") << "TestCreator"
                                << "Answer"
                                << "Label5";
        QTest::newRow("imported test name") << "ImportQuestions"
                                            << "TestName"
                                            << "TestNameLabel";
        QTest::newRow("new test name") << "CombineTests"
                                       << "TestName"
                                       << "Label2";
    }

    // A label that names a box is its buddy, which assistive technology reads as the box's
    // label.
    void labelsNameTheirBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, label);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QVERIFY(shown);
        QWidget *boxWidget = named<QWidget>(shown, box);
        auto *labelWidget = named<QLabel>(shown, label);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(boxWidget);
        QVERIFY(face);
        bool labelled = false;
        for (const auto &relation : face->relations(QAccessible::Label))
            labelled = labelled || relation.first->object() == labelWidget;
        QVERIFY(labelled);
    }

    void buttonsAreNamedWithTheirCaptions_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window :
             {"Quorvin", "LoadTestFile", "TestCreator", "CombineTests", "About", "ResultsBrowser",
              "ResumeTest", "ImportQuestions", "PrintTest"})
            QTest::newRow(window) << window;
    }

    // Label in name, every window as it opens: a person who hears or says the caption of a
    // button finds it by that caption.
    void buttonsAreNamedWithTheirCaptions()
    {
        QFETCH(QString, window);
        ProgramFixture fixture;
        fixture.start();
        QWidget *shown = windowNamed(window);
        QVERIFY(shown);
        const QStringList faults = buttonsNotNamedByCaption(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The captions that change as a test is taken: the name changes with them.
    void mainButtonsAreNamedWithTheCaptionTheyShowNow()
    {
        testing::StartedRun run(testing::capitalsQuestions());
        auto &form = run.ui();
        const auto check = [&run](const char *button, const char *caption) {
            auto *control = named<QAbstractButton>(run.window, button);
            QCOMPARE(control->text(), QLatin1String(caption));
            QVERIFY2(buttonsNotNamedByCaption(run.window).isEmpty(),
                     qPrintable(buttonsNotNamedByCaption(run.window).join(QStringLiteral("; "))));
            QVERIFY(accessibleText(control, QAccessible::Name)
                        .startsWith(QLatin1String(caption), Qt::CaseInsensitive));
        };
        check("StartNext", "START");
        QVERIFY(testing::press(form.StartNext));
        check("SelectDone", "SELECT");
        QVERIFY(testing::press(run.window->Option1().at(0)));
        check("SelectDone", "DONE");
        QVERIFY(testing::press(form.SelectDone));
        check("StartNext", "NEXT");
        QVERIFY(testing::press(form.StartNext));
        QVERIFY(testing::answerWith(*run.window, QStringLiteral("Juneau")));
        check("StartNext", "NEXT");
    }

    // The combine window's main button: "Start Combine" once a name and a test are there.
    void combineButtonIsNamedWithItsCaption()
    {
        ProgramFixture fixture;
        testing::writeTestFile(fixture, "c:\\Test\\Keys.csv", "Keys", 6);
        fixture.start();
        QWidget *combine = windowNamed(QStringLiteral("CombineTests"));
        combine->show();
        QTest::keyClicks(named<QWidget>(combine, "TestName"), QStringLiteral("Mixed"));
        auto *files = named<QListWidget>(combine, "File1");
        QVERIFY(files->count() > 0);
        files->setCurrentRow(0);
        QTest::keyClick(files, Qt::Key_Return);
        auto *button = named<QAbstractButton>(combine, "DoneButton");
        QCOMPARE(button->text(), QStringLiteral("Start Combine"));
        QCOMPARE(accessibleText(button, QAccessible::Name), QStringLiteral("Start Combine"));
        const QStringList faults = buttonsNotNamedByCaption(combine);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void namesSayCaptionAndRole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("role says the caption later: caption first")
            << "NEXT"
            << "Start or next question"
            << "NEXT: Start or next question";
        QTest::newRow("a caption in capitals comes first") << "START"
                                                           << "Start or next question"
                                                           << "START: Start or next question";
        QTest::newRow("role begins with the caption") << "Close"
                                                      << "Close program"
                                                      << "Close program";
        QTest::newRow("role holds it in other letter case") << "Remove Selected"
                                                            << "Remove selected test"
                                                            << "Remove selected test";
        QTest::newRow("caption holds the role") << "Start Combine"
                                                << "Combine"
                                                << "Start Combine";
        QTest::newRow("symbols only: the role") << "+"
                                                << "Increase time delay"
                                                << "Increase time delay";
        QTest::newRow("no caption: the role") << ""
                                              << "Confirm choice"
                                              << "Confirm choice";
        QTest::newRow("no role: the caption") << "DONE"
                                              << ""
                                              << "DONE";
    }

    void namesSayCaptionAndRole()
    {
        QFETCH(QString, caption);
        QFETCH(QString, role);
        QFETCH(QString, name);
        QCOMPARE(ui::buttonAccessibleName(caption, role), name);
    }

    void labelsSayWhatTheyShow_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("role");
        QTest::newRow("clock") << "Label1"
                               << "Date and time";
        QTest::newRow("test name") << "Label5"
                                   << "Test name";
        QTest::newRow("question count") << "TotalNumber"
                                        << "Number of questions";
        QTest::newRow("delay") << "Label9"
                               << "Delay in seconds";
        QTest::newRow("score") << "Label13"
                               << "Score in percent";
        QTest::newRow("correct answers") << "AnswersCorrect"
                                         << "Correct answers";
    }

    // A label that shows information is read with its role and what it shows now, also after
    // it changes; while it shows nothing, with its role alone.
    void labelsSayWhatTheyShow()
    {
        QFETCH(QString, label);
        QFETCH(QString, role);
        testing::StartedRun run(testing::capitalsQuestions());
        auto *shown = named<QLabel>(run.window, label);
        const auto expected = [&] {
            return shown->text().isEmpty() ? role : role + QStringLiteral(": ") + shown->text();
        };
        QCOMPARE(accessibleText(shown, QAccessible::Name), expected());
        QVERIFY(testing::press(run.ui().StartNext));
        QVERIFY(testing::answerWith(*run.window, QStringLiteral("Montgomery")));
        QVERIFY(testing::press(run.ui().IncreaseTimeDelay));
        QVERIFY(!shown->text().isEmpty());
        QCOMPARE(accessibleText(shown, QAccessible::Name), expected());
    }

    // Each choice's option is read with its choice's text, question after question; a
    // position the test could not fill is read as empty. "DONE" says which choice it confirms.
    // Empty positions between filled ones come from a resumed record, not from the drawing.
    void choicesAreReadWithTheirTexts()
    {
        const QString lead = QStringLiteral("Yes or no : ");
        testing::StartedRun run(testing::StartedRun::Resumed{},
                                {{lead, "one", "yes", {"yes", "no", "", "maybe"}},
                                 {lead, "two", "no", {"", "no", "yes", "maybe"}},
                                 {lead, "three", "yes", {"yes", "no", "maybe", ""}},
                                 {lead, "four", "no", {"no", "yes", "maybe", ""}},
                                 {lead, "five", "yes", {"yes", "no", "maybe", ""}},
                                 {lead, "six", "no", {"no", "yes", "maybe", ""}}});
        const auto names = [&run] {
            QStringList read;
            for (QRadioButton *option : run.window->Option1())
                read << accessibleText(option, QAccessible::Name);
            return read;
        };
        QVERIFY(testing::press(run.ui().StartNext));
        QCOMPARE(names(), QStringList({"Choice 1: yes", "Choice 2: no", "Choice 3: empty",
                                       "Choice 4: maybe"}));
        QCOMPARE(accessibleText(run.ui().SelectDone, QAccessible::Name),
                 QStringLiteral("SELECT: Confirm choice"));
        QVERIFY(testing::press(run.window->Option1().at(1)));
        QCOMPARE(accessibleText(run.ui().SelectDone, QAccessible::Name),
                 QStringLiteral("DONE: Confirm Choice 2: no"));
        QVERIFY(testing::answerWith(*run.window, QStringLiteral("yes")));
        QVERIFY(testing::press(run.ui().StartNext));
        QCOMPARE(names(), QStringList({"Choice 1: empty", "Choice 2: no", "Choice 3: yes",
                                       "Choice 4: maybe"}));
    }

    // "DONE" names the pick of the question on screen: none before a pick, on a new question
    // and after another test was loaded; the pick's text when its choice changes.
    void doneNamesThePickOnScreen()
    {
        testing::StartedRun run(testing::capitalsQuestions());
        auto &form = run.ui();
        const auto done = [&form] { return accessibleText(form.SelectDone, QAccessible::Name); };
        QVERIFY(testing::press(form.StartNext));
        QCOMPARE(done(), QStringLiteral("SELECT: Confirm choice"));
        QVERIFY(testing::press(run.window->Option1().at(0)));
        QCOMPARE(done(), QStringLiteral("DONE: Confirm Choice 1: Juneau"));
        QVERIFY(testing::press(form.SelectDone));
        QVERIFY(testing::press(form.StartNext));
        QCOMPARE(done(), QStringLiteral("SELECT: Confirm choice"));
        QVERIFY(testing::press(run.window->Option1().at(2)));
        QCOMPARE(done(), QStringLiteral("DONE: Confirm Choice 3: Juneau"));

        // Another test: nothing of the old one is read.
        testing::writeTestFile(run.fixture, QStringLiteral("c:\\Test\\Tests\\Six.csv"),
                               QStringLiteral("Six"), 6);
        QVERIFY(testing::pickTestFile(QStringLiteral("Six.csv")));
        run.window->Timer4()->fire();
        QVERIFY(testing::press(form.StartNext));
        QCOMPARE(done(), QStringLiteral("SELECT: Confirm choice"));
        QVERIFY(testing::press(run.window->Option1().at(1)));
        QCOMPARE(done(), QStringLiteral("DONE: Confirm ") +
                             accessibleText(run.window->Option1().at(1), QAccessible::Name));
        QVERIFY(!done().contains(QStringLiteral("Juneau")));
    }

    // Status and count lines are read with what they show: the import window's count of
    // questions, the editor's and the resume window's notes.
    void linesAreReadWithWhatTheyShow()
    {
        ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), testing::birds);
        auto *import = Program::instance()->showImportQuestions();
        import->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        auto *summary = named<QLabel>(import, "ImportSummary");
        QVERIFY(summary->text().contains(QStringLiteral("7 question(s) to import")));
        QCOMPARE(accessibleText(summary, QAccessible::Name),
                 QStringLiteral("What the file holds: ") + summary->text());

        testing::writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\Six.csv"),
                               QStringLiteral("Six"), 6);
        auto *editor =
            Program::instance()->showTestEditor(QStringLiteral("c:\\Test\\Tests\\Six.csv"));
        QVERIFY(editor && editor->save());
        QVERIFY(!editor->statusNote()->text().isEmpty());
        QCOMPARE(accessibleText(editor->statusNote(), QAccessible::Name),
                 QStringLiteral("Status: ") + editor->statusNote()->text());
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"

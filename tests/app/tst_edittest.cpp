// The test editor as the program opens it: from the main window's File menu and from the
// command line's --edit with a file of the host.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "editing/QuestionTableModel.h"
#include "editing/TestEditor.h"
#include "platform/HostPaths.h"
#include "support/Named.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "ui_QuorvinWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QTest>

using namespace quorvin;
using quorvin::testing::named;
using quorvin::testing::ProgramFixture;

class EditTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "&Edit Test…" stands after "&Make Test" and opens the editor with its open dialog in
    // c:\Test\Tests; the file picked there is opened.
    void menuEntryOpensTheEditorOnAPickedTest()
    {
        ProgramFixture fixture;
        Program *program = fixture.start();
        quorvin::testing::writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\Six.csv"),
                                        QStringLiteral("Six"), 6);
        auto &ui = fixture.mainWindow()->form();
        const QList<QAction *> entries = ui.mnuFileMenu->actions();
        const qsizetype make = entries.indexOf(ui.mnuMakeTestItem);
        QCOMPARE(entries.value(make + 1), ui.mnuEditTest);
        QCOMPARE(ui.mnuEditTest->text(), QStringLiteral("&Edit Test\u2026"));

        ui.mnuEditTest->trigger();
        editing::TestEditor *editor = program->testEditor();
        QVERIFY(editor && editor->isVisible());
        auto *dialog = named<QFileDialog>(editor, "OpenTestDialog");
        QVERIFY(dialog->isVisible());
        QCOMPARE(QDir(dialog->directory()).canonicalPath(),
                 QDir(fixture.hostPath(QStringLiteral("c:\\Test\\Tests"))).canonicalPath());
        Q_EMIT dialog->fileSelected(fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\Six.csv")));
        QCOMPARE(editor->drivePath(), QStringLiteral("c:\\Test\\Tests\\Six.csv"));
        QCOMPARE(editor->model()->rowCount(), 6);
        dialog->reject();
    }

    // A host path as a file manager hands it becomes the drive path the program speaks.
    void hostPathsBecomeDrivePaths()
    {
        ProgramFixture fixture;
        const QString host = fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\My Test.csv"));
        QCOMPARE(platform::drivePathOfHost(host), QStringLiteral("c:\\Test\\Tests\\My Test.csv"));
        QCOMPARE(platform::drivePathOfHost(fixture.root()), QStringLiteral("c:\\"));
        // A file outside drive c: lies on the drive of the file system's root.
        QVERIFY(platform::drivePathOfHost(QStringLiteral("/etc/hosts")).startsWith("z:\\"));
    }

    // quorvin --edit FILE: the program starts with the editor open on that test; a file on no
    // drive of the program opens nothing and the editor says so.
    void editCommandOpensTheFile()
    {
        ProgramFixture fixture;
        quorvin::testing::writeTestFile(fixture, QStringLiteral("c:\\Test\\Tests\\Six.csv"),
                                        QStringLiteral("Six"), 6);
        quorvin::startProgram({QStringLiteral("quorvin"), QStringLiteral("--edit"),
                               fixture.hostPath(QStringLiteral("c:\\Test\\Tests\\Six.csv"))});
        Program *program = Program::instance();
        QVERIFY(program && program->mainWindow()->isVisible());
        editing::TestEditor *editor = program->testEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->drivePath(), QStringLiteral("c:\\Test\\Tests\\Six.csv"));
        QCOMPARE(editor->model()->rowCount(), 6);
    }
};

QTEST_MAIN(EditTestTest)
#include "tst_edittest.moc"

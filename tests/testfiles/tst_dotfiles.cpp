// A test saved as ".csv" (a name made only of removed characters) is listed where tests are
// picked and combined, although a leading dot hides a file on this system.
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "combining/CombineTestsWindow.h"
#include "support/ListClicks.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "ui/FileListBox.h"
#include "ui_CombineTests.h"
#include "ui_QuorvinWindow.h"

#include <QTest>

using namespace quorvin;
using quorvin::testing::clickEntry;

class DotFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileListsShowNamesBeginningWithADot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("only the ending") << ".csv";
        QTest::newRow("a dotted name") << ".Capitals.csv";
    }

    void fileListsShowNamesBeginningWithADot()
    {
        QFETCH(QString, name);
        testing::ProgramFixture fixture;
        fixture.start();
        const QString testsFile = QStringLiteral("c:\\Test\\Tests\\") + name;
        const QString combineFile = QStringLiteral("c:\\Test\\") + name;
        for (const QString &file : {testsFile, combineFile})
            fixture.writeFile(file, testing::testFileBytes(QStringLiteral("Dotted"),
                                                           testing::numberedQuestions(6)));

        // Picked in the picker, it loads.
        QVERIFY(testing::pickTestFile(name));
        QCOMPARE(fixture.mainWindow()->form().Label5->text(), QStringLiteral("Dotted"));

        // Picked in the combine window, it is listed to combine.
        fixture.mainWindow()->form().mnuCombineTestsItem->trigger();
        auto &combine = Program::instance()->existingCombineTests()->form();
        QVERIFY(clickEntry(combine.File1, name));
        QCOMPARE(combine.TestsAdded->count(), 1);
        QCOMPARE(combine.TestsAdded->item(0)->text(), combineFile);
    }
};

QTEST_MAIN(DotFilesTest)
#include "tst_dotfiles.moc"

// Picking a test file to export or print: the drive path of the file chosen in the dialog.
#include "support/ProgramFixture.h"
#include "ui/StatusNote.h"
#include "ui/TestFilePick.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvin;

namespace {

// Chooses `file` in the file dialog once it is up, or cancels it when `file` is empty.
void chooseInDialog(const QString &file)
{
    QTimer::singleShot(0, [file] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

class TestFilePickTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesTheDrivePathOfTheChosenFile()
    {
        testing::ProgramFixture fixture;
        const QString drivePath = QStringLiteral("c:\\Test\\Tests\\Birds.csv");
        fixture.writeFile(drivePath, "\"BOT\",\"Birds\",\"Question\",\"Answer\"\r\n");
        ui::StatusNote note;
        chooseInDialog(fixture.hostPath(drivePath));
        QCOMPARE(ui::pickTestFile(nullptr, QStringLiteral("Print Test"), &note), drivePath);
        QVERIFY(note.text().isEmpty());
    }

    // A file outside drive c:'s folder is reached through drive z:, the root of the disk.
    void takesAFileElsewhereThroughDriveZ()
    {
        testing::ProgramFixture fixture;
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(QStringLiteral("Birds.csv"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.close();
        ui::StatusNote note;
        chooseInDialog(file);
        const QString drivePath = ui::pickTestFile(nullptr, QStringLiteral("Export Test"), &note);
        QCOMPARE(drivePath, QStringLiteral("z:") + QString(file).replace(u'/', u'\\'));
        QVERIFY(note.text().isEmpty());
    }

    void nothingWhenTheDialogIsCancelled()
    {
        testing::ProgramFixture fixture;
        ui::StatusNote note;
        chooseInDialog(QString());
        QCOMPARE(ui::pickTestFile(nullptr, QStringLiteral("Export Test"), &note), QString());
        QVERIFY(note.text().isEmpty());
    }
};

QTEST_MAIN(TestFilePickTest)
#include "tst_testfilepick.moc"

// The forms of the command line that need no window work where there is no display.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class NoDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("output");
        QTest::newRow("version") << "--version" << QStringLiteral("quorvin " QUORVIN_VERSION "\n");
        QTest::newRow("help") << "--help" << QStringLiteral("Help page: ");
    }

    void answersWithoutADisplay()
    {
        QFETCH(QString, argument);
        QFETCH(QString, output);
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The desktop's window system, with no display to reach.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QUORVIN_DRIVE_C"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVIN_EXECUTABLE), {argument});
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(said.contains(output), qPrintable(said));
        if (argument == QLatin1String("--help")) {
            // It names the help page, and the page is there.
            const QString page =
                QRegularExpression(QStringLiteral("Help page: (\\S+)")).match(said).captured(1);
            QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
            QVERIFY(page.endsWith(QStringLiteral("readme.html")));
        }
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"

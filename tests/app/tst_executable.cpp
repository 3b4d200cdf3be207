/*
 * Starts the built program in a child process for each row of a table and compares its exit code,
 * standard output and standard error with what the row expects. A row gives a piece of text to
 * look for in each stream, and an empty piece skips that search. Every run has its own temporary
 * drive c: and working folder, and both must still be empty after a run that is expected to fail.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built program as a user would, from a terminal.
class ExecutableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        // The version macro is a string literal, joined to its neighbours when the test is
        // compiled.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("quorvin " QUORVIN_VERSION "\n") << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("QUORVIN_DRIVE_C")
                              << QString();
        QTest::newRow("help names the windows it can picture")
            << QStringList{"--help"} << 0 << QStringLiteral("--screenshot FILE [WINDOW]")
            << QString();
        // Code 2 stands for a command line that is not understood, here and in the three rows that
        // follow.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QString()
                                        << QStringLiteral("unknown argument: --frobnicate");
        QTest::newRow("a file name") << QStringList{"test.csv"} << 2 << QString()
                                     << QStringLiteral("unknown argument: test.csv");
        QTest::newRow("version with more") << QStringList{"--version", "now"} << 2 << QString()
                                           << QStringLiteral("unknown argument");
        QTest::newRow("screenshot without a file")
            << QStringList{"--screenshot"} << 2 << QString()
            << QStringLiteral("--screenshot needs a file name");
        // The form of this command line is right and only the window is unknown, so the code is 1
        // and no pointer to --help is required. The check for an empty working folder also shows
        // that x.png was not created.
        QTest::newRow("screenshot of no such window")
            << QStringList{"--screenshot", "x.png", "Nowhere"} << 1 << QString()
            << QStringLiteral("no window named Nowhere");
    }

    // Every form ends by itself with its exit code; a wrong one says so on standard error,
    // points to --help and writes nothing.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        QTemporaryDir drive;
        QTemporaryDir workFolder;
        QProcess program;
        // The child starts from the test's own environment and only these two values are replaced.
        // The offscreen platform lets it run with no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVIN_DRIVE_C"), drive.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(workFolder.path());
        program.start(QStringLiteral(QUORVIN_EXECUTABLE), arguments);
        QVERIFY(program.waitForStarted());
        // A program that opened its window and stayed would run into this limit of 60 seconds.
        QVERIFY2(program.waitForFinished(60000), "the program did not end by itself");

        const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        if (!output.isEmpty())
            QVERIFY2(standardOutput.contains(output), qPrintable(standardOutput));
        // A command line that is not understood must leave standard output empty, so a script
        // reading it never takes an error for a result.
        if (exitCode == 2) {
            QVERIFY(standardOutput.isEmpty());
            QVERIFY2(standardError.contains(QStringLiteral("Try 'quorvin --help'.")),
                     qPrintable(standardError));
        }
        if (!error.isEmpty())
            QVERIFY2(standardError.contains(error), qPrintable(standardError));
        if (exitCode != 0) {
            QVERIFY(QDir(drive.path()).isEmpty());
            QVERIFY(QDir(workFolder.path()).isEmpty());
        }
    }
};

QTEST_MAIN(ExecutableTest)
#include "tst_executable.moc"

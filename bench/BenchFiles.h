#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorvin {
class Program;
}

namespace quorvin::bench {

// A temporary drive c: with the program's folder tree, for benchmarks that read and write
// real files.
class BenchDrive
{
public:
    BenchDrive();
    ~BenchDrive();

    // Writes a test of `questions` questions in the written form; returns its drive path.
    QString writeTest(const QString &name, int questions, int distinctAnswers = 0) const;
    QString hostPath(const QString &drivePath) const;

private:
    QTemporaryDir m_root;
    QByteArray m_previousDrive;
};

// Starts the program; its main window loads a test with LoadTest(path). The caller owns the
// program.
Program *newProgram();

// The bytes of a test file of `questions` questions (answers cycle through `distinctAnswers`
// texts, or are all different when 0).
QByteArray testFileBytes(const QString &name, int questions, int distinctAnswers = 0);

} // namespace quorvin::bench

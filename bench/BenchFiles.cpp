#include "BenchFiles.h"

#include "app/Program.h"
#include "platform/Drives.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>

namespace quorvin::bench {

BenchDrive::BenchDrive() : m_previousDrive(qgetenv("QUORVIN_DRIVE_C"))
{
    qputenv("QUORVIN_DRIVE_C", m_root.path().toLocal8Bit());
    QDir(m_root.path()).mkpath(QStringLiteral("Test/Tests/NewTest"));
    QDir(m_root.path()).mkpath(QStringLiteral("Test/Results"));
    platform::services().useSystem();
}

BenchDrive::~BenchDrive()
{
    if (m_previousDrive.isNull())
        qunsetenv("QUORVIN_DRIVE_C");
    else
        qputenv("QUORVIN_DRIVE_C", m_previousDrive);
}

QString BenchDrive::writeTest(const QString &name, int questions, int distinctAnswers) const
{
    const QString drivePath = QStringLiteral("c:\\Test\\Tests\\") + name + QStringLiteral(".csv");
    QFile file(hostPath(drivePath));
    if (file.open(QIODevice::WriteOnly))
        file.write(testFileBytes(name, questions, distinctAnswers));
    return drivePath;
}

QString BenchDrive::hostPath(const QString &drivePath) const
{
    return platform::Drives::toHost(drivePath);
}

Program *newProgram()
{
    return new Program();
}

QByteArray testFileBytes(const QString &name, int questions, int distinctAnswers)
{
    QByteArray bytes = "\"BOT\",\"" + name.toUtf8() + "\",\"Question\",\"Answer\"\r\n";
    bytes.reserve(qsizetype(questions) * 48 + 64);
    for (int i = 1; i <= questions; ++i) {
        const int answer = distinctAnswers > 0 ? i % distinctAnswers : i;
        bytes += "\"" + QByteArray::number(i) + "\",\"Multiply : \",\"" + QByteArray::number(i) +
                 " x 7\",\"" + QByteArray::number(answer * 7) + "\"\r\n";
    }
    bytes += "\"EOT\",,,\r\n";
    return bytes;
}

} // namespace quorvin::bench

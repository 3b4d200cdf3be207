#pragma once

#include "testfiles/Record.h"

#include <QList>
#include <QString>

namespace quorvin::app {

// Two small tests made for the program, written into the tests folder when a first start
// has just created it, so a newcomer can take a test at once.
struct SampleTest
{
    QString fileName; // inside c:\Test\Tests
    QString testName; // the header's test name
    QList<testfiles::Record> questions;
};

namespace SampleTests {

QList<SampleTest> all();

// Writes every sample test into the folder (a drive path). Returns false and says which
// file failed in errorText when one cannot be written; the others are still written.
bool writeInto(const QString &folder, QString *errorText = nullptr);

} // namespace SampleTests

} // namespace quorvin::app

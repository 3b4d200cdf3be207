#pragma once

#include <QString>
#include <QStringList>

namespace quorvin::app {

// "--analyse NAME OUT.csv [--all-attempts] [--folder DIR]...": the item analysis of a test,
// from every record the results window reads (c:\Test and its added folders) and the folders
// given for this run, written to OUT.csv.
struct AnalyseRequest
{
    QString testName;
    QString outputFile;
    bool allAttempts = false;
    QStringList folders; // host paths, as the shell gives them
};

// The operands after "--analyse"; false, with the usage in error, when they do not read.
bool parseAnalyse(const QStringList &operands, AnalyseRequest &request, QString &error);

// Does it; messages go to standard error. Returns the exit code: 0 written, 1 no finished
// record of the test (or the file not written).
int runAnalyse(const AnalyseRequest &request);

} // namespace quorvin::app

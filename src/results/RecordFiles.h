#pragma once

#include <QList>
#include <QString>

namespace quorvin::results {

// A folder to gather results records from, on the host and as the program names it.
struct RecordFolder
{
    QString hostPath;
    QString shownPath;       // "c:\Test" for the program's tree, else the host path
    bool resultsFoldersOnly; // only folders named "Results", at any depth
};

struct RecordFile
{
    QString hostPath;
    QString shownPath; // "c:\Test\Tests\Results\Capitals_Ann_100 percent_..._Results.csv"
    bool operator==(const RecordFile &other) const = default;
};

// The ".csv" files (the extension in any case) of the folders: in a folder named "Results"
// at any depth for the program's tree, anywhere below an added folder. Each file once, in
// the order of the folders and then by path.
QList<RecordFile> findRecordFiles(const QList<RecordFolder> &folders);

} // namespace quorvin::results

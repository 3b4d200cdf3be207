#include "results/RecordCompletion.h"

#include "platform/FileSystem.h"
#include "platform/FileText.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace quorvin::results {
namespace {

// The length of the longest beginning of `record`, short of the whole, that `text` ends with.
qsizetype writtenPart(const QString &text, const QString &record)
{
    if (record.isEmpty())
        return 0;
    for (qsizetype from = std::max<qsizetype>(0, text.size() - record.size() + 1);
         from < text.size(); ++from) {
        if (text.at(from) == record.at(0) &&
            QStringView(text).mid(from) == QStringView(record).left(text.size() - from))
            return text.size() - from;
    }
    return 0;
}

} // namespace

bool completeRecord(const QString &recordFile, const QString &recordText, QString *error)
{
    auto &files = *platform::services().files;
    QString rest = recordText;
    if (files.fileExists(recordFile)) {
        const auto device = files.openRead(recordFile);
        if (!device) {
            *error = QCoreApplication::translate("quorvin::results", "cannot open the file");
            return false;
        }
        const QString text = platform::FileText::decode(device->readAll());
        if (text.contains(recordText))
            return true;
        rest = recordText.mid(writtenPart(text, recordText));
    } else {
        const qsizetype cut = recordFile.lastIndexOf(u'\\');
        const QString folder = recordFile.left(std::max<qsizetype>(0, cut));
        if (!folder.isEmpty() && !files.folderExists(folder))
            files.createFolder(folder);
    }
    return platform::appendTextFile(files, recordFile, rest, error);
}

} // namespace quorvin::results

#include "results/RecordFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace quorvin::results {
namespace {

QString shownPathOf(const RecordFolder &folder, const QString &hostFile)
{
    QString relative = QDir(folder.hostPath).relativeFilePath(hostFile);
    if (folder.shownPath.contains(QLatin1Char('\\')) || folder.shownPath.endsWith(u':'))
        relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QChar separator = folder.shownPath.contains(QLatin1Char('\\')) ? u'\\' : u'/';
    return folder.shownPath.endsWith(separator) ? folder.shownPath + relative
                                                : folder.shownPath + separator + relative;
}

QStringList csvFilesIn(const QString &hostFolder, QDirIterator::IteratorFlags flags)
{
    QStringList files;
    QDirIterator it(hostFolder, {QStringLiteral("*.csv")}, QDir::Files | QDir::NoDotAndDotDot,
                    flags);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

QList<RecordFile> findRecordFiles(const QList<RecordFolder> &folders)
{
    QList<RecordFile> found;
    QSet<QString> seen;
    for (const RecordFolder &folder : folders) {
        if (!QFileInfo(folder.hostPath).isDir())
            continue;
        QStringList files;
        if (folder.resultsFoldersOnly) {
            QStringList resultsFolders;
            if (QFileInfo(folder.hostPath).fileName() == u"Results")
                resultsFolders << folder.hostPath;
            QDirIterator it(folder.hostPath, QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString sub = it.next();
                if (it.fileName() == u"Results")
                    resultsFolders << sub;
            }
            for (const QString &results : resultsFolders)
                files << csvFilesIn(results, QDirIterator::NoIteratorFlags);
        } else {
            files = csvFilesIn(folder.hostPath, QDirIterator::Subdirectories);
        }
        std::sort(files.begin(), files.end());
        for (const QString &file : files) {
            const QString canonical = QFileInfo(file).canonicalFilePath();
            if (seen.contains(canonical))
                continue;
            seen.insert(canonical);
            found.append({file, shownPathOf(folder, file)});
        }
    }
    return found;
}

} // namespace quorvin::results

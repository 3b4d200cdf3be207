/*
 * Turns imported questions into a test file in the folder for new tests. Two names come from the
 * typed one: the cleaned name makes the path, while the test text of the typed name goes inside
 * the file. Writing goes through name, folders, path and consent in that order, and the first step
 * that fails sets the outcome and ends it.
 */
#include "exchange/ImportedContent.h"

#include "exchange/ImportSupport.h"
#include "platform/FileSystem.h"
#include "platform/FolderTree.h"
#include "platform/Services.h"
#include "testfiles/TestFileWriting.h"
#include "testfiles/TestName.h"

#include <QFileInfo>

namespace quorvin::exchange {

QString proposedTestName(const ImportedTest &imported, const QString &fileName)
{
    // A title of blanks alone becomes empty here and gives way to the file name; "a.b.txt" then
    // proposes "a.b".
    const QString title = imported.title.simplified();
    if (!title.isEmpty())
        return title;
    return QFileInfo(fileName).completeBaseName();
}

QString importedTestName(const QString &typed)
{
    return testText(typed, Markup::Plain);
}

QString freeNewTestName(const QString &name)
{
    const QString cleaned = testfiles::CleanTestName(name);
    if (cleaned.isEmpty())
        return {};
    const platform::FileSystem &files = *platform::services().files;
    // When the cleaned name is "Capitals" and both it and "Capitals-2" are taken, the loop ends
    // with "Capitals-3".
    QString candidate = cleaned;
    // Bounded: a name cut to the file system's limit could take every number alike.
    for (int number = 2; files.fileExists(testfiles::newTestPath(candidate)) && number < 100000;
         ++number)
        candidate = cleaned + QLatin1Char('-') + QString::number(number);
    return candidate;
}

bool makeNewTestFolder()
{
    platform::FileSystem &files = *platform::services().files;
    // Folders already there are passed over, so calling this again is harmless; folders made
    // before a failure stay.
    for (const QString &folder : platform::FolderTree::allFolders()) {
        if (!files.folderExists(folder) && !files.createFolder(folder))
            return false;
    }
    return true;
}

ImportWrite writeImportedTest(const ImportedTest &imported, const QString &typedName,
                              const std::function<bool(const QString &path)> &mayReplace)
{
    using Outcome = ImportWrite::Outcome;
    ImportWrite written;
    const QString name =
        mayReplace ? testfiles::CleanTestName(typedName) : freeNewTestName(typedName);
    if (name.isEmpty()) {
        written.outcome = Outcome::NoName;
        return written;
    }
    if (!makeNewTestFolder()) {
        written.outcome = Outcome::FolderNotMade;
        return written;
    }
    // The path is set before the question is asked, so a Kept outcome still tells which test is
    // there.
    written.path = testfiles::newTestPath(name);
    if (mayReplace && platform::services().files->fileExists(written.path) &&
        !mayReplace(written.path)) {
        written.outcome = Outcome::Kept;
        return written;
    }
    written.outcome =
        testfiles::writeTestContent(
            written.path, testContentOf(imported, importedTestName(typedName)), &written.error)
            ? Outcome::Written
            : Outcome::NotWritten;
    return written;
}

} // namespace quorvin::exchange

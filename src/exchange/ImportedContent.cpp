#include "exchange/ImportedContent.h"

#include "exchange/ImportSupport.h"
#include "platform/FileSystem.h"
#include "platform/FolderTree.h"
#include "testfiles/TestName.h"

#include <QFileInfo>

namespace quorvin::exchange {

QString proposedTestName(const ImportedTest &imported, const QString &fileName)
{
    const QString title = imported.title.simplified();
    if (!title.isEmpty())
        return title;
    return QFileInfo(fileName).completeBaseName();
}

QString importedTestName(const QString &typed)
{
    return testText(typed, Markup::Plain);
}

testfiles::TestContent testContentOf(const ImportedTest &imported, const QString &name)
{
    testfiles::TestContent test;
    test.name = name;
    test.questions.reserve(imported.questions.size());
    for (const ImportedQuestion &question : imported.questions)
        test.questions.append({question.stationary, question.fluid, question.answer,
                               question.wrongAnswers, question.closedChoices});
    return test;
}

QString freeNewTestName(const QString &name)
{
    const QString cleaned = testfiles::CleanTestName(name);
    if (cleaned.isEmpty())
        return {};
    platform::FileSystem files;
    QString candidate = cleaned;
    // Bounded: a name cut to the file system's limit could take every number alike.
    for (int number = 2; files.fileExists(testfiles::newTestPath(candidate)) && number < 100000;
         ++number)
        candidate = cleaned + QLatin1Char('-') + QString::number(number);
    return candidate;
}

bool makeNewTestFolder()
{
    platform::FileSystem files;
    for (const QString &folder : platform::FolderTree::allFolders()) {
        if (!files.folderExists(folder) && !files.createFolder(folder))
            return false;
    }
    return true;
}

} // namespace quorvin::exchange

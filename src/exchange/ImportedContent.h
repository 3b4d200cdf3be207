#pragma once

#include "exchange/ImportedTest.h"

#include <QString>

#include <functional>

namespace quorvin::exchange {

// A test needs this many questions before it can be taken.
inline constexpr qsizetype QuestionsToTake = 6;

// The name an import proposes for its test: the file's own title, else its file name without
// the ending.
QString proposedTestName(const ImportedTest &imported, const QString &fileName);

// The name an imported test carries inside its file: the name as typed, blanks kept (only
// runs of them made one), a double quote made a single one. Its file name is the cleaned
// name (testfiles::CleanTestName), which cannot hold blanks.
QString importedTestName(const QString &typed);

// A name for a new test in "c:\Test\Tests\NewTest" that no file there has yet: the cleaned
// name itself, else it with "-2", "-3", ... added. Empty when the cleaned name is empty.
QString freeNewTestName(const QString &name);

// Makes the folders of "c:\Test\Tests\NewTest" that are missing.
bool makeNewTestFolder();

// What writing an imported test came to.
struct ImportWrite
{
    enum class Outcome
    {
        Written,
        NoName,        // the typed name is empty once cleaned
        FolderNotMade, // "c:\Test\Tests\NewTest" could not be made
        Kept,          // a test of that name is there and was not to be replaced
        NotWritten,    // writing failed: error says why
    };
    Outcome outcome = Outcome::NotWritten;
    QString path; // the test file, once its name is known
    QString error;
};

// The one step that writes imported questions as a new test in "c:\Test\Tests\NewTest", for
// the import window and the command line alike. The file is named after typedName, cleaned;
// the test inside keeps the name as typed (importedTestName). A test already there is never
// overwritten unasked: with mayReplace it is asked whether to replace it (false keeps it),
// without it a free name is taken (freeNewTestName).
ImportWrite writeImportedTest(const ImportedTest &imported, const QString &typedName,
                              const std::function<bool(const QString &path)> &mayReplace = {});

} // namespace quorvin::exchange

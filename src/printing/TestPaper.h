#pragma once

#include "testfiles/TestContent.h"

#include <QList>
#include <QString>

#include <array>

class QPagedPaintDevice;

namespace quorvin::printing {

// What a paper is made of.
struct PaperOptions
{
    int versions = 1;       // 1 to MaxVersions, labelled "Version A", "Version B", ...
    quint64 seed = 0;       // the same seed gives the same paper
    bool includeKey = true; // an answer key for each version, each on a page of its own
};

inline constexpr int MaxVersions = 26;

// A question as printed: its one text, its four lettered choices and the answer's place.
struct PaperQuestion
{
    QString text;                   // the whole question
    std::array<QString, 4> choices; // A to D; a place the test cannot fill stays empty
    int correct = 0;                // 0 to 3: the answer's place
};

// The printed form of a question with the choices drawn for it. The answer's place is where
// the choices hold the answer; the last place when they do not.
PaperQuestion paperQuestion(const testfiles::TestQuestion &question,
                            const std::array<QString, 4> &choices);

struct PaperVersion
{
    QString label; // "Version A"; empty when the paper has only one version
    QList<PaperQuestion> questions;
};

struct TestPaper
{
    QString testName;
    QList<PaperVersion> versions;
    bool includeKey = true;
};

// Draws the paper's versions from the seed: version A asks the questions in the test's own
// order, every further version in an order of its own; every version draws each question's
// four choices as a test being taken does (given wrong answers first). A test that draws n
// questions (its exam settings) asks n of them in every version, each version its own draw
// without repeats; a draw the test cannot give leaves every question asked.
TestPaper makeTestPaper(const testfiles::TestContent &test, const PaperOptions &options);

// The letter of a choice place: 0 gives "A".
QString choiceLetter(int place);

// Lays the paper out on the device's pages, with 15 mm margins: for each version a heading with
// the test's name, the version, a line for the student's name and one for the date, then the
// questions numbered, each with its four lettered choices, kept on one page unless they alone
// need more; then, when asked for, each version's answer key on a page of its own. Every page
// of a version or a key after its first is headed with the test's name, the version and
// "Page n of m", counted within that version or key.
// False when the device cannot be painted on.
bool paintTestPaper(const TestPaper &paper, QPagedPaintDevice &device);

// Writes the paper as a PDF file at a host path. On failure, errorText says why.
bool writeTestPaperPdf(const TestPaper &paper, const QString &hostPath,
                       QString *errorText = nullptr);

} // namespace quorvin::printing

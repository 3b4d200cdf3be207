#pragma once

#include <QList>
#include <QString>

#include <array>

namespace quorvin::results {

// The date-time text made fit for a file name, one character at a time: "/" becomes "-",
// ":" a blank, and "\", "*", "?", the double quote, "<", ">", "|" and the blank become "_".
// A character is replaced once and not looked at again, so the blanks made from ":" stay:
// "11/5/2021 9:08:07 AM" becomes "11-5-2021_9 08 07_AM".
QString stampTextOf(const QString &dateTime);

// The student's name without the characters of platform::LeftOut::StudentName
// (/ \ : * ? " < > |); blanks and everything else keep their order.
QString cleanedStudentName(const QString &name);

// A text as a piece of a file name: the characters of platform::LeftOut::FileNamePiece, those a
// file name may not hold (\ / : * ? " < > | and control characters), are left out, so a name
// taken from a test's header can neither be refused nor lead out of the folder.
QString fileNamePiece(const QString &text);

// The "Results" folder inside a tests folder: "c:\Test\Tests" -> "c:\Test\Tests\Results\".
QString resultsFolderOf(const QString &testsFolder);

// The results file's name without its folder: the prefix ("Not Finished_" or none), then
// test, student, score, date-time text, "Results.csv", joined by "_"
// ("Capitals_Ann Lee_83.33 percent_11-5-2021_9 08 07_AM_..."). The test's name loses its
// leading dots, and the two names are cut where the file system's limit on one name needs it.
QString resultsFileName(const QString &testName, const QString &studentName,
                        const QString &scoreText, const QString &stampText,
                        const QString &prefix = QString());

// The fields of one record row after its question number.
struct RecordRow
{
    QString result; // "Correct", "Wrong", or empty when not confirmed
    QString stationary;
    QString question;
    QString correctAnswer;
    QString answerChosen;
    std::array<QString, 4> choices;
};

// A field of a record as it is written: in double quotes when it holds a comma, so every
// reader of comma-separated text sees ten fields a row ("\"merci, danke\""); any other text
// as it is.
QString recordField(const QString &text);

// "BOR,83.33 %,Ann Lee,11-5-2021_9 08 07_AM,Capitals": the first field is "BOR" for a
// finished run. A field holding a comma (a decimal comma in the score, a comma in a name) is
// quoted.
QString firstLine(const QString &firstField, const QString &scoreText, const QString &studentName,
                  const QString &stampText, const QString &testName);
QString headerLine();
// The row of a question: its number in the order asked, then the fields joined by ",";
// a field holding a comma is quoted.
QString rowLine(int questionNumber, const RecordRow &row);
QString endLine();

// The whole record: the first line, the header line, the rows numbered from 1, "EOR";
// every line ends with CR LF.
QString recordText(const QString &firstLineText, const QList<RecordRow> &rows);

} // namespace quorvin::results

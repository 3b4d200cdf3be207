#include "support/ResultsRecords.h"

#include "platform/FileText.h"

namespace quorvin::testing {
namespace {

const QStringList States = {"Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado"};
const QStringList Capitals = {"Montgomery",  "Juneau",     "Phoenix",
                              "Little Rock", "Sacramento", "Denver"};

} // namespace

QList<results::RecordRow> capitalsRows(const QString &results)
{
    QList<results::RecordRow> rows;
    for (int i = 0; i < results.size() && i < States.size(); ++i) {
        results::RecordRow row;
        row.stationary = QStringLiteral("The Capital of : ");
        row.question = States.at(i);
        row.correctAnswer = Capitals.at(i);
        const QString other = Capitals.at((i + 1) % Capitals.size());
        if (results.at(i) == u'C') {
            row.result = QStringLiteral("Correct");
            row.answerChosen = row.correctAnswer;
        } else if (results.at(i) == u'W') {
            row.result = QStringLiteral("Wrong");
            row.answerChosen = other;
        } else if (results.at(i) == u'T') {
            row.result = QStringLiteral("Wrong");
        }
        row.choices = {other, row.correctAnswer, Capitals.at((i + 2) % 6),
                       Capitals.at((i + 3) % 6)};
        rows << row;
    }
    return rows;
}

QByteArray recordBytes(const QString &firstField, const QString &score, const QString &student,
                       const QString &stamp, const QString &testName,
                       const QList<results::RecordRow> &rows)
{
    return platform::FileText::encode(
        results::recordText(results::firstLine(firstField, score, student, stamp, testName), rows));
}

QByteArray capitalsRecord(const QString &student, const QString &stamp, const QString &results)
{
    const int right = int(results.count(u'C'));
    const QString score = QString::number(qRound(right * 10000.0 / 6) / 100.0);
    return recordBytes(QStringLiteral("BOR"), score, student, stamp, QStringLiteral("Capitals"),
                       capitalsRows(results));
}

} // namespace quorvin::testing

#pragma once

#include "exchange/ImportedTest.h"

#include <QStringList>

// An imported test written out as short lines a table of cases can hold:
// "LINE: FLUID = ANSWER [WRONG; WRONG]" for each question (then " closed" when it offers only
// those), with "STATIONARY| " before the fluid
// part when there is one, and "LINE: REASON" for each question left out.
namespace quorvin::testing {

inline QStringList questionLines(const exchange::ImportedTest &test)
{
    QStringList lines;
    for (const exchange::ImportedQuestion &imported : test.questions) {
        const testfiles::TestQuestion &q = imported.question;
        QString line = QString::number(imported.line) + QStringLiteral(": ");
        if (!q.stationary.isEmpty())
            line += q.stationary + QStringLiteral("| ");
        line += q.fluid + QStringLiteral(" = ") + q.answer;
        if (!q.wrongAnswers.isEmpty())
            line += QStringLiteral(" [") + q.wrongAnswers.join(QStringLiteral("; ")) + u']';
        if (q.closedChoices)
            line += QStringLiteral(" closed");
        lines << line;
    }
    return lines;
}

inline QStringList leftOutLines(const exchange::ImportedTest &test)
{
    QStringList lines;
    for (const exchange::LeftOutItem &item : test.leftOut)
        lines << QString::number(item.line) + QStringLiteral(": ") + item.reason;
    return lines;
}

} // namespace quorvin::testing

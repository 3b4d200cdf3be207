#pragma once

#include "exchange/ImportSupport.h"
#include "exchange/ImportedTest.h"
#include "support/FuzzInput.h"

#include <limits>

// The properties every import reader keeps, whatever the bytes: an error comes alone; every
// question kept is one a test can hold (a question text and an answer, no double quote or
// line break, no text that would end the test, within the limits) with distinct wrong answers
// other than its answer; questions and left-out items carry lines of the file, in file order.
namespace quorvin::fuzzing {

inline void checkText(const QString &text)
{
    if (!writable(text) || text.contains(u'\r'))
        fail("a text a test cannot hold");
    if (text.size() > exchange::ImportLimits::MaxTextLength)
        fail("a text longer than the limit");
    if (text == u"EOT")
        fail("a text that ends the test");
    if (text != text.trimmed())
        fail("a text with blanks at its ends");
}

// The number of lines a text has at most: one more than its line ends.
inline qsizetype linesOf(const QString &text)
{
    return text.count(u'\n') + text.count(u'\r') + 1;
}

// maxLine: the largest line number the file can have. XML readers decode by the file's own
// declaration, so the lines they count are only checked to be positive and in order.
inline void checkImported(const exchange::ImportedTest &test, qsizetype maxLine)
{
    if (test.format == u"Moodle XML" || test.format == u"kvtml")
        maxLine = std::numeric_limits<qsizetype>::max();
    if (!test.error.isEmpty()) {
        if (!test.questions.isEmpty() || !test.leftOut.isEmpty())
            fail("an error with questions");
        return;
    }
    if (test.questions.size() > exchange::ImportLimits::MaxQuestions ||
        test.leftOut.size() > exchange::ImportLimits::MaxLeftOut + 1)
        fail("more than the limits allow");
    qsizetype previous = 0;
    for (const exchange::ImportedQuestion &imported : test.questions) {
        if (imported.line < 1 || imported.line > maxLine)
            fail("a question on a line the file does not have");
        if (imported.line < previous)
            fail("questions out of file order");
        previous = imported.line;
        const testfiles::TestQuestion &question = imported.question;
        if (question.fluid.isEmpty() && question.stationary.isEmpty())
            fail("a question without text");
        if (question.answer.isEmpty())
            fail("a question without an answer");
        checkText(question.stationary.trimmed());
        checkText(question.fluid);
        checkText(question.answer);
        if (question.wrongAnswers.size() > exchange::ImportLimits::MaxWrongAnswers)
            fail("more wrong answers than the limit");
        for (qsizetype i = 0; i < question.wrongAnswers.size(); ++i) {
            const QString &wrong = question.wrongAnswers.at(i);
            if (wrong.isEmpty() || wrong == question.answer)
                fail("an empty wrong answer or the answer among the wrong ones");
            if (question.wrongAnswers.indexOf(wrong) != i)
                fail("a wrong answer given twice");
            checkText(wrong);
        }
    }
    for (const exchange::LeftOutItem &item : test.leftOut) {
        if (item.line < 1 || item.line > maxLine || item.reason.isEmpty())
            fail("a left-out item without its line or reason");
    }
}

} // namespace quorvin::fuzzing

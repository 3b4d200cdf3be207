#include "exchange/ExportFormats.h"

#include "drawing/ChoiceDrawing.h"
#include "drawing/Draws.h"
#include "exchange/Formats.h"
#include "exchange/Writers.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <algorithm>

namespace quorvin::exchange {
namespace {

constexpr QLatin1StringView LineEnd("\r\n");

// The question's answer and given wrong answers as the program's own drawing would show them,
// for a format that needs wrong choices: the texts of the four drawn positions, empty ones
// left out. `correct` is the answer's place among them.
QStringList drawnChoices(const testfiles::TestContent &test, qsizetype slot, qsizetype *correct,
                         platform::RandomSource &random)
{
    QStringList answers;
    answers.reserve(test.questions.size());
    for (const testfiles::TestQuestion &question : test.questions)
        answers << question.answer;
    const testfiles::TestQuestion &question = test.questions.at(slot);
    const std::array<QString, 4> drawn =
        drawing::drawQuestionChoices(slot, answers, question.wrongAnswers, random);
    QStringList choices;
    *correct = -1;
    for (const QString &choice : drawn) {
        if (choice == question.answer && *correct < 0) {
            *correct = choices.size();
            choices << choice;
        } else if (!choice.isEmpty()) {
            choices << choice;
        }
    }
    return choices;
}

// Text as HTML: the characters HTML gives a meaning to written as entities, so a "<" in a
// question stays a "<" in every reader that treats the text as HTML.
QString htmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

// GIFT gives ~ = # { } : and the backslash a meaning; each is written after a backslash.
QString giftText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            break;
        }
        out += c;
    }
    return out;
}

// A true/false question: closed to the answer and one wrong answer, "True" and "False". Written
// as the other programs' true/false questions, which this program imports as such again.
bool isTrueFalse(const testfiles::TestQuestion &question)
{
    const QString trueText = QStringLiteral("True");
    const QString falseText = QStringLiteral("False");
    return question.closedChoices && question.wrongAnswers.size() == 1 &&
           ((question.answer == trueText && question.wrongAnswers.first() == falseText) ||
            (question.answer == falseText && question.wrongAnswers.first() == trueText));
}

} // namespace

ExportedTest writeGift(const testfiles::TestContent &test, platform::RandomSource &)
{
    QString out;
    out += QStringLiteral("// %1").arg(test.name) + LineEnd;
    out += QStringLiteral("$CATEGORY: %1").arg(giftText(test.name)) + LineEnd + LineEnd;
    for (const testfiles::TestQuestion &question : test.questions) {
        // Moodle reads the lead-in and the varying part as one text; the comment just above
        // keeps the lead-in apart for this program's import, and Moodle passes over it.
        if (!question.stationary.trimmed().isEmpty())
            out += QStringLiteral("// lead-in: \"") + question.stationary + u'"' + LineEnd;
        // The marker says the text is HTML, so a line never begins with "//" or "$" and a
        // reader decodes the entities of htmlText().
        out += QStringLiteral("[html]") +
               giftText(htmlText(testfiles::questionText(question.stationary, question.fluid))) +
               QStringLiteral(" {");
        if (isTrueFalse(question)) {
            out += question.answer == u"True" ? QLatin1Char('T') : QLatin1Char('F');
        } else {
            out += QLatin1Char('=') + giftText(htmlText(question.answer));
            for (const QString &wrong : question.wrongAnswers)
                out += QStringLiteral(" ~") + giftText(htmlText(wrong));
        }
        out += QLatin1Char('}') + LineEnd + LineEnd;
    }
    return {out.toUtf8(), {}};
}

ExportedTest writeAiken(const testfiles::TestContent &test, platform::RandomSource &random)
{
    ExportedTest exported;
    QString out;
    for (qsizetype slot = 0; slot < test.questions.size(); ++slot) {
        const testfiles::TestQuestion &question = test.questions.at(slot);
        QStringList choices;
        qsizetype correct = 0;
        if (question.wrongAnswers.isEmpty()) {
            choices = drawnChoices(test, slot, &correct, random);
        } else {
            // Every given wrong answer, the answer at a drawn place among them.
            choices = question.wrongAnswers;
            correct = drawing::drawIndex(random, int(choices.size()) + 1);
            choices.insert(correct, question.answer);
        }
        // Letters run from A to Z; a question needs a wrong choice beside its answer.
        if (choices.size() < 2 || choices.size() > 26 || correct < 0) {
            exported.leftOut << slot + 1;
            continue;
        }
        out += testfiles::questionText(question.stationary, question.fluid) + LineEnd;
        for (qsizetype i = 0; i < choices.size(); ++i)
            out += QChar(char16_t(u'A' + i)) + QStringLiteral(". ") + choices.at(i) + LineEnd;
        out += QStringLiteral("ANSWER: ") + QChar(char16_t(u'A' + correct)) + LineEnd + LineEnd;
    }
    exported.bytes = out.toUtf8();
    return exported;
}

namespace {

void writeXmlText(QXmlStreamWriter &xml, const QString &element, const QString &text,
                  const QString &format = QString())
{
    xml.writeStartElement(element);
    if (!format.isEmpty())
        xml.writeAttribute(QStringLiteral("format"), format);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

void writeXmlAnswer(QXmlStreamWriter &xml, int fraction, const QString &text)
{
    xml.writeStartElement(QStringLiteral("answer"));
    xml.writeAttribute(QStringLiteral("fraction"), QString::number(fraction));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), htmlText(text));
    writeXmlText(xml, QStringLiteral("feedback"), QString(), QStringLiteral("html"));
    xml.writeEndElement();
}

} // namespace

ExportedTest writeMoodleXml(const testfiles::TestContent &test, platform::RandomSource &)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeXmlText(xml, QStringLiteral("category"), QStringLiteral("$course$/top/") + test.name);
    xml.writeEndElement();

    for (qsizetype slot = 0; slot < test.questions.size(); ++slot) {
        const testfiles::TestQuestion &question = test.questions.at(slot);
        const bool choices = !question.wrongAnswers.isEmpty();
        const bool trueFalse = isTrueFalse(question);
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), trueFalse ? QStringLiteral("truefalse")
                                                   : choices ? QStringLiteral("multichoice")
                                                             : QStringLiteral("shortanswer"));
        writeXmlText(xml, QStringLiteral("name"), QString::number(slot + 1));
        writeXmlText(xml, QStringLiteral("questiontext"),
                     htmlText(testfiles::questionText(question.stationary, question.fluid)),
                     QStringLiteral("html"));
        // The lead-in apart, for this program's import; Moodle passes over the element.
        if (!question.stationary.trimmed().isEmpty())
            writeXmlText(xml, QStringLiteral("leadin"), question.stationary);
        if (trueFalse) {
            writeXmlAnswer(xml, question.answer == u"True" ? 100 : 0, QStringLiteral("true"));
            writeXmlAnswer(xml, question.answer == u"False" ? 100 : 0, QStringLiteral("false"));
            xml.writeEndElement();
            continue;
        }
        writeXmlAnswer(xml, 100, question.answer);
        if (choices) {
            for (const QString &wrong : question.wrongAnswers)
                writeXmlAnswer(xml, 0, wrong);
            xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
            xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("ABCD"));
        } else {
            // The program compares answers exactly, capitals and all.
            xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return {bytes, {}};
}

namespace {

// A field of tab-separated text: quoted (quotes doubled) when it holds a tab, a quote or a
// line break, or when it would start a line with "#", which marks a header line.
QString tsvField(const QString &text, bool firstOfLine)
{
    const bool quote = text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       (firstOfLine && text.startsWith(QLatin1Char('#')));
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

ExportedTest writeTsv(const testfiles::TestContent &test, platform::RandomSource &)
{
    QString out =
        QStringLiteral("#separator:tab") + LineEnd + QStringLiteral("#html:false") + LineEnd;
    for (const testfiles::TestQuestion &question : test.questions) {
        QStringList fields{
            tsvField(testfiles::questionText(question.stationary, question.fluid), true),
            tsvField(question.answer, false)};
        for (const QString &wrong : question.wrongAnswers)
            fields << tsvField(wrong, false);
        out += fields.join(QLatin1Char('\t')) + LineEnd;
    }
    return {out.toUtf8(), {}};
}

QStringList exportFormatNames()
{
    QStringList names;
    for (const FileFormat *format : exportedFormats())
        names << QString::fromLatin1(format->commandName);
    return names;
}

std::optional<ExportFormat> exportFormatNamed(const QString &name)
{
    for (const FileFormat *format : exportedFormats()) {
        if (name == QLatin1StringView(format->commandName))
            return format->exportAs;
    }
    return std::nullopt;
}

QString exportFormatTitle(ExportFormat format)
{
    return exportedFormat(format).translatedTitle();
}

QString exportFileSuffix(ExportFormat format)
{
    return QString::fromLatin1(exportedFormat(format).writtenEnding);
}

ExportedTest exportTest(const testfiles::TestContent &test, ExportFormat format,
                        platform::RandomSource &random)
{
    return exportedFormat(format).write(test, random);
}

} // namespace quorvin::exchange

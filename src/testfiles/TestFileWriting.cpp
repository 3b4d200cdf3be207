#include "testfiles/TestFileWriting.h"

#include "platform/FileText.h"
#include "platform/Services.h"
#include "testfiles/WrittenEncoding.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

namespace quorvin::testfiles {
namespace {

// About this many characters are encoded and written at a time.
constexpr qsizetype PieceChars = 128 * 1024;

// How one write puts its texts and its lines.
struct Form
{
    LineBreaks lineBreaks = LineBreaks::Blanks;
    bool lineFeedsAlone = false; // lines end in LF alone, as the original file's did
};

// Appends text as a field holds it, in runs between the characters that change.
void appendText(QString &out, QStringView text, LineBreaks lineBreaks)
{
    const bool blanks = lineBreaks == LineBreaks::Blanks;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            out.append(text.sliced(from, i - from));
            out.append(QLatin1Char('\''));
            from = i + 1;
        } else if (blanks && (c == u'\r' || c == u'\n')) {
            out.append(text.sliced(from, i - from));
            out.append(QLatin1Char(' '));
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
    }
    out.append(text.sliced(from));
}

void appendQuoted(QString &out, QStringView text, LineBreaks lineBreaks)
{
    out.append(QLatin1Char('"'));
    appendText(out, text, lineBreaks);
    out.append(QLatin1Char('"'));
}

void appendNumber(QString &out, qsizetype number)
{
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(QLatin1StringView(digits, end - digits));
}

void appendLineEnd(QString &out, const Form &form)
{
    out.append(form.lineFeedsAlone ? QLatin1StringView("\n")
                                   : QLatin1StringView(platform::FileText::LineEnd));
}

// A text already holding CR LF line ends, as the form ends lines.
void appendLines(QString &out, QString lines, const Form &form)
{
    if (form.lineFeedsAlone)
        lines.replace(QLatin1String(platform::FileText::LineEnd), QLatin1String("\n"));
    out.append(lines);
}

void appendWrongAnswerLine(QString &out, qsizetype number, const QStringList &wrongAnswers,
                           const Form &form)
{
    out.append(QLatin1Char('"'));
    out.append(QLatin1String(WrongLineTag));
    out.append(QLatin1String("\",\""));
    appendNumber(out, number);
    out.append(QLatin1Char('"'));
    for (const QString &wrong : wrongAnswers) {
        out.append(QLatin1Char(','));
        appendQuoted(out, wrong, form.lineBreaks);
    }
    appendLineEnd(out, form);
}

void appendClosedChoicesLine(QString &out, qsizetype number, const Form &form)
{
    out.append(QLatin1Char('"'));
    out.append(QLatin1String(ClosedLineTag));
    out.append(QLatin1String("\",\""));
    appendNumber(out, number);
    out.append(QLatin1Char('"'));
    appendLineEnd(out, form);
}

// Hands the lines of a test to put in pieces of about PieceChars characters, each ending at a
// line end; with afterEndOnly only the lines after the end line. Stops at the first piece put
// refuses.
template <typename Put>
bool putLines(const TestContent &test, const Form &form, Put &&put, bool afterEndOnly = false)
{
    QString piece;
    piece.reserve(PieceChars + 4096);
    const auto lineDone = [&] {
        if (piece.size() < PieceChars)
            return true;
        const bool ok = put(QStringView(piece));
        piece.resize(0);
        return ok;
    };
    const QList<TestQuestion> &questions = test.questions;
    if (!afterEndOnly) {
        piece.append(QLatin1String("\"BOT\","));
        appendQuoted(piece, test.name, form.lineBreaks);
        piece.append(QLatin1String(",\"Question\",\"Answer\""));
        appendLineEnd(piece, form);
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const TestQuestion &question = questions.at(i);
            piece.append(QLatin1Char('"'));
            appendNumber(piece, i + 1);
            piece.append(QLatin1String("\","));
            appendQuoted(piece, question.stationary, form.lineBreaks);
            piece.append(QLatin1Char(','));
            appendQuoted(piece, question.fluid, form.lineBreaks);
            piece.append(QLatin1Char(','));
            appendQuoted(piece, question.answer, form.lineBreaks);
            appendLineEnd(piece, form);
            if (!lineDone())
                return false;
        }
        piece.append(QLatin1String("\"EOT\",,,"));
        appendLineEnd(piece, form);
    }
    for (qsizetype i = 0; i < questions.size(); ++i) {
        if (!questions.at(i).wrongAnswers.isEmpty()) {
            appendWrongAnswerLine(piece, i + 1, questions.at(i).wrongAnswers, form);
            if (!lineDone())
                return false;
        }
    }
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const TestQuestion &question = questions.at(i);
        if (question.closedChoices && !question.wrongAnswers.isEmpty()) {
            appendClosedChoicesLine(piece, i + 1, form);
            if (!lineDone())
                return false;
        }
    }
    appendLines(piece, examSettingLines(test.exam, questions.size()), form);
    for (const QString &line : test.otherLines) {
        appendLines(piece, line, form);
        appendLineEnd(piece, form);
        if (!lineDone())
            return false;
    }
    return piece.isEmpty() || put(QStringView(piece));
}

// The encoding of the whole file, from every text it holds: the rest of it is ASCII. Quotes and
// line breaks are changed into ASCII, so the texts as typed give the same choice.
WrittenEncoding::Kind encodingOf(const TestContent &test)
{
    WrittenEncoding encoding;
    encoding.look(test.name);
    for (const TestQuestion &question : test.questions) {
        encoding.look(question.stationary);
        encoding.look(question.fluid);
        encoding.look(question.answer);
        for (const QString &wrong : question.wrongAnswers)
            encoding.look(wrong);
    }
    for (const QString &line : test.otherLines)
        encoding.look(line);
    return encoding.kind();
}

QString failureReason(const platform::FileSystem &files, const platform::OutputFile *output)
{
    QString reason = output ? output->errorString() : files.openError();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("TestContent", "cannot create the file");
    return reason;
}

// Creates the file through the platform's file system, has `write` fill it and commits it only
// when all went well; an older file of its name stays until then.
template <typename Write>
bool writeFile(const QString &drivePath, QString *errorText, Write &&write)
{
    auto &files = *platform::services().files;
    files.setOpenError(QString());
    auto output = files.createNew(drivePath);
    const bool ok = output && write(*output) && output->commit();
    if (!ok && errorText)
        *errorText = failureReason(files, output.get());
    return ok;
}

// Writes the test anew in pieces.
bool writePieces(const QString &drivePath, const TestContent &test, const Form &form,
                 QString *errorText)
{
    return writeFile(drivePath, errorText, [&](platform::OutputFile &output) {
        PieceEncoder encoder(encodingOf(test));
        return putLines(test, form,
                        [&](QStringView piece) { return output.write(encoder.encode(piece)); });
    });
}

bool writeBytes(const QString &drivePath, const QByteArray &bytes, QString *errorText)
{
    return writeFile(drivePath, errorText,
                     [&](platform::OutputFile &output) { return output.write(bytes); });
}

// The whole file's bytes, as writePieces writes them.
QByteArray wholeBytes(const TestContent &test, const Form &form)
{
    PieceEncoder encoder(encodingOf(test));
    QByteArray bytes;
    putLines(test, form, [&](QStringView piece) {
        bytes += encoder.encode(piece);
        return true;
    });
    return bytes;
}

bool sameTexts(const TestContent &a, const TestContent &b)
{
    if (a.name != b.name || a.questions.size() != b.questions.size())
        return false;
    for (qsizetype i = 0; i < a.questions.size(); ++i) {
        const TestQuestion &x = a.questions.at(i);
        const TestQuestion &y = b.questions.at(i);
        if (x.stationary != y.stationary || x.fluid != y.fluid || x.answer != y.answer)
            return false;
    }
    return true;
}

bool isAsciiBytes(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A file whose every line ends in a line feed alone: saved changed, it keeps that.
bool endsLinesWithLineFeedsAlone(const TestFileOriginal &original)
{
    const auto lineFeedsAlone = [](const QByteArray &bytes) { return !bytes.contains('\r'); };
    return (original.upToEnd.contains('\n') || original.afterEnd.contains('\n')) &&
           lineFeedsAlone(original.upToEnd) && lineFeedsAlone(original.afterEnd);
}

// The form a test is written anew in over original (which may be empty).
Form formOver(const TestFileOriginal *original)
{
    Form form;
    form.lineFeedsAlone =
        original && !original->isEmpty() && endsLinesWithLineFeedsAlone(*original);
    return form;
}

// The bytes of a save over original when part of them can be kept; empty when none can.
QByteArray keptBytes(const TestContent &test, const TestFileOriginal &original, const Form &form)
{
    if (original.isEmpty() || !sameTexts(test, original.content))
        return {};
    if (test == original.content)
        return original.upToEnd + original.afterEnd;
    // The test's part stays as it was; the lines after it are written anew in the file's own
    // encoding, so the file never mixes two.
    QString tail;
    putLines(
        test, form,
        [&](QStringView piece) {
            tail += piece;
            return true;
        },
        true);
    if (isAsciiBytes(original.upToEnd))
        return original.upToEnd + platform::FileText::encode(tail);
    if (original.utf8)
        return original.upToEnd + tail.toUtf8();
    if (platform::FileText::fitsWindows1252(tail))
        return original.upToEnd + platform::FileText::encodeForAppend(tail, false);
    return {};
}

} // namespace

QString writtenText(const QString &text, LineBreaks lineBreaks)
{
    const bool blanks = lineBreaks == LineBreaks::Blanks;
    const bool changes = std::any_of(text.cbegin(), text.cend(), [blanks](QChar c) {
        return c == u'"' || (blanks && (c == u'\r' || c == u'\n'));
    });
    // Most texts hold nothing to change: they are handed back shared, without a copy.
    if (!changes)
        return text;
    QString written;
    written.reserve(text.size());
    appendText(written, text, lineBreaks);
    return written;
}

QString fieldText(const QString &text)
{
    return writtenText(text, LineBreaks::Blanks);
}

QByteArray testContentBytes(const TestContent &test, const TestFileOriginal *original)
{
    const Form form = formOver(original);
    if (original) {
        QByteArray kept = keptBytes(test, *original, form);
        if (!kept.isEmpty())
            return kept;
    }
    return wholeBytes(test, form);
}

bool writeTestContent(const QString &drivePath, const TestContent &test, LineBreaks lineBreaks,
                      QString *errorText)
{
    Form form;
    form.lineBreaks = lineBreaks;
    return writePieces(drivePath, test, form, errorText);
}

bool writeTestContent(const QString &drivePath, const TestContent &test, QString *errorText)
{
    return writeTestContent(drivePath, test, LineBreaks::Blanks, errorText);
}

bool writeTestContent(const QString &drivePath, const TestContent &test,
                      const TestFileOriginal &original, QString *errorText)
{
    const Form form = formOver(&original);
    const QByteArray kept = keptBytes(test, original, form);
    if (!kept.isEmpty())
        return writeBytes(drivePath, kept, errorText);
    return writePieces(drivePath, test, form, errorText);
}

} // namespace quorvin::testfiles

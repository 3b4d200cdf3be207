/*
 * Finds out what kind of file was given and hands it to that format's reader.
 * importQuestionsFromFile reads a bounded number of bytes and passes them to importQuestions,
 * which tries the signs from the surest to the loosest: XML root, the start of a finished test,
 * content, the name's ending, near misses, loose signs. XML readers get the raw bytes, text
 * readers the decoded text. Each refusal comes back as a test that holds only an error.
 */
#include "exchange/ImportedTest.h"

#include "exchange/Formats.h"
#include "exchange/ImportSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace quorvin::exchange {

namespace {

ImportedTest failed(const ImportText &error)
{
    ImportedTest test;
    test.fail(error);
    return test;
}

// The name of the first element of an XML file, or empty when there is none.
QString rootElementOf(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    // An XML error also makes atEnd() true, so a file broken before its first element gives an
    // empty name, just as one without elements does.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return QString();
}

} // namespace

testfiles::TestContent testContentOf(const ImportedTest &imported, const QString &name)
{
    testfiles::TestContent test;
    test.name = name;
    test.questions.reserve(imported.questions.size());
    // Only the question itself is copied; its source line stays with the import.
    for (const ImportedQuestion &question : imported.questions)
        test.questions.append(question.question);
    return test;
}

ImportedTest importQuestions(const QByteArray &bytes, const QString &fileName,
                             const ColumnChoice &columns)
{
    // Checked before decoding, so an oversized file costs no conversion. A file of exactly the
    // limit passes.
    if (bytes.size() > ImportLimits::MaxFileBytes)
        return failed(ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                                   "The file is larger than %1 MB."))
                          .arg(ImportLimits::MaxFileBytes / (1024 * 1024)));
    const QString text = decodeText(bytes);
    // A view into text, which must outlive it. The trimming serves detection only: the reader gets
    // the untrimmed text, so its line numbers count from the file's real start.
    const QStringView content = QStringView(text).trimmed();
    if (content.isEmpty())
        return failed(
            ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is empty.")));
    // UTF-16 with its byte-order mark is decoded by now, so its zero bytes do not count here;
    // without the mark, ASCII characters in UTF-16 leave zeros and the file is refused.
    if (content.contains(QChar(u'\0')))
        return failed(ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is not a text file.")));

    // May be null; the ending counts only where the content does not decide.
    const FileFormat *named = formatNamedBy(fileName);
    if (content.startsWith(u'<')) {
        const QString root = rootElementOf(bytes);
        if (const FileFormat *format = xmlFormatWithRoot(root))
            return format->readXml(bytes);
        // A text file may begin with a tag (HTML in its first field); an XML file says so.
        const bool xml =
            content.startsWith(u"<?xml") || content.startsWith(u"<!") || (named && named->readXml);
        // A row such as "<b>2+2</b>;4" in a file whose ending names no XML format has the root "b"
        // but is not taken as XML, so it passes both checks and is tried as text.
        if (xml && root.isEmpty())
            return failed(ImportText(
                QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file is broken XML.")));
        if (xml)
            return failed(
                ImportText(QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                                             "The file is XML of another kind (<%1>), neither "
                                             "Moodle XML nor kvtml."))
                    .arg(testText(root, Markup::Plain).left(40)));
    }
    if (content.startsWith(u"\"BOT\"") || content.startsWith(u"BOT,"))
        return failed(ImportText(QT_TRANSLATE_NOOP(
            "quorvin::exchange::Import", "The file is a test already; it needs no import.")));

    // Content that shows one format wins over an ending that names another.
    const FileFormat *format = formatShownByContent(content);
    if (!format)
        format = named;
    if (!format) {
        // Every format's near miss is asked before any loose sign, so a file that almost fits one
        // format gets that format's reason instead of being read loosely as another. In both loops
        // the first match in table order wins.
        for (const FileFormat &candidate : fileFormats()) {
            if (candidate.nearMiss && candidate.nearMiss(content))
                return failed(ImportText(candidate.nearMissReason));
        }
        for (const FileFormat &candidate : fileFormats()) {
            if (candidate.looselyShown && candidate.looselyShown(content)) {
                format = &candidate;
                break;
            }
        }
    }
    if (format && format->readText)
        return format->readText(text, columns);
    // The chosen format has no text reader, as when the ending names an XML format but the content
    // does not begin with "<".
    if (format)
        return failed(ImportText(
            QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                              "The file is not XML, so it is neither Moodle XML nor kvtml.")));
    return failed(ImportText(
        QT_TRANSLATE_NOOP("quorvin::exchange::Import",
                          "The file is of a kind that cannot be imported: not GIFT, Aiken, "
                          "Moodle XML, kvtml or delimited text.")));
}

// Writes to error only on failure, and error must not be null then.
std::optional<QByteArray> importFileBytes(const QString &hostPath, ImportText *error)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ImportText(
                     QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file cannot be read: %1"))
                     .arg(file.errorString());
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so that importQuestions can tell a file that is
    // too large (16777217 bytes read) from one that just fits.
    const QByteArray bytes = file.read(ImportLimits::MaxFileBytes + 1);
    // read() returns a plain byte array even when it fails, so only the file's error state shows a
    // failed read.
    if (file.error() != QFileDevice::NoError) {
        *error = ImportText(
                     QT_TRANSLATE_NOOP("quorvin::exchange::Import", "The file cannot be read: %1"))
                     .arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

ImportedTest importQuestionsFromFile(const QString &hostPath, const ColumnChoice &columns)
{
    ImportText error;
    const std::optional<QByteArray> bytes = importFileBytes(hostPath, &error);
    if (!bytes)
        return failed(error);
    return importQuestions(*bytes, QFileInfo(hostPath).fileName(), columns);
}

} // namespace quorvin::exchange

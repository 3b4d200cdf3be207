#pragma once

#include "exchange/DelimitedColumns.h"
#include "exchange/ExportFormats.h"
#include "exchange/ImportedTest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The other programs' formats, one entry each: everything the program knows of a format, from
// how a file of it is recognised and read to how a test is written in it. Adding a format is
// one entry in Formats.cpp and its reader or writer.
namespace quorvin::exchange {

enum class FormatId
{
    Gift,
    Aiken,
    MoodleXml,
    Kvtml,
    Delimited
};

struct FileFormat
{
    FormatId id = FormatId::Gift;
    // The name an import reports (ImportedTest::format). A window shows it translated in
    // ImportText::Context, so a name that reads differently in another language is marked there.
    const char *name = nullptr;
    // The endings its files have, as the import dialog lists them.
    QStringList endings = {};
    // Whether these endings name the format where the content does not show it (".txt" does
    // not: any text has it).
    bool namedByEnding = false;

    // Import. An XML format is known by its root element and read from the bytes. A text
    // format is read from the decoded text; what its content shows is looked for first (the
    // surest sign first: contentRank, lowest first), then the file's ending. Where neither
    // names a format, a text that resembles one but is not written as it is refused with
    // nearMissReason, and only then is a looser sign looked for.
    QString xmlRoot = {};
    ImportedTest (*readXml)(const QByteArray &bytes) = nullptr;
    ImportedTest (*readText)(QStringView text, const ColumnChoice &columns) = nullptr;
    bool (*shownByContent)(const QList<QStringView> &firstLines) = nullptr;
    int contentRank = 0;
    bool (*nearMiss)(QStringView content) = nullptr;
    const char *nearMissReason = nullptr; // marked in ImportText::Context
    bool (*looselyShown)(QStringView content) = nullptr;

    // Export, where the format is written: the command line's name, the title a person reads
    // in a list of formats (marked in "quorvin::exchange::ExportFormats"), the ending a written
    // file gets and the writer.
    std::optional<ExportFormat> exportAs = std::nullopt;
    const char *commandName = nullptr;
    const char *title = nullptr;
    const char *writtenEnding = nullptr;
    ExportedTest (*write)(const testfiles::TestContent &test,
                          platform::RandomSource &random) = nullptr;

    QString translatedTitle() const;
};

// Every format, in the order the import dialog lists the endings and the export dialog and the
// command line list the formats.
const QList<FileFormat> &fileFormats();
const FileFormat &fileFormat(FormatId id);
// The name an import of the format reports.
QString formatName(FormatId id);

// The XML format whose files have this root element; null where none has.
const FileFormat *xmlFormatWithRoot(QStringView root);
// The format a text's first lines show for sure (the surest sign first); null where none.
const FileFormat *formatShownByContent(QStringView content);
// The format a file name's ending names; null where none.
const FileFormat *formatNamedBy(const QString &fileName);
// The formats that are written, in the table's order.
QList<const FileFormat *> exportedFormats();
const FileFormat &exportedFormat(ExportFormat format);

// The patterns of every imported format's endings, as a file dialog's filter lists them
// ("*.gift *.txt ...").
QString importFilePatterns();

} // namespace quorvin::exchange

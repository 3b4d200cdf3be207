// The column layout of delimited text (header row, key column, roles) from any rows, found by
// itself and as a teacher may give it, and the rows read through the whole delimited reader
// with every header choice. Properties: no crash or hang; one role per column; a found layout
// always reads (no error) with at most one key, which names at least two choice columns; a
// key value names a choice only within their number; what is read keeps the rules every
// import keeps (support/ImportChecks.h).
#include "exchange/DelimitedColumns.h"
#include "exchange/ImportSupport.h"
#include "exchange/Readers.h"
#include "support/ImportChecks.h"

#include <algorithm>

using namespace quorvin;

namespace {

void checkLayout(const exchange::ColumnLayout &layout, qsizetype columns, bool given)
{
    if (layout.roles.size() < columns)
        fuzzing::fail("a column without a role");
    if (given)
        return;
    const auto count = [&layout](exchange::ColumnRole role) {
        return std::count(layout.roles.cbegin(), layout.roles.cend(), role);
    };
    if (count(exchange::ColumnRole::Key) > 1)
        fuzzing::fail("more than one key column");
    if (!layout.header && count(exchange::ColumnRole::Key) == 1) {
        if (!layout.error.isEmpty())
            fuzzing::fail("a found layout that cannot be read");
        if (layout.roles.last() != exchange::ColumnRole::Key ||
            count(exchange::ColumnRole::Choice) < 2)
            fuzzing::fail("a key without a header that is not the last column, or too few choices");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    const QString text = exchange::decodeText(bytes);

    // Rows of tab-separated cells, as the reader hands them over.
    QList<QStringList> rows;
    qsizetype columns = 0;
    for (const QString &line : text.split(u'\n')) {
        if (rows.size() >= 200)
            break;
        rows << line.split(u'\t').mid(0, 50);
        columns = std::max(columns, rows.last().size());
    }
    for (const exchange::HeaderRow header :
         {exchange::HeaderRow::Auto, exchange::HeaderRow::Yes, exchange::HeaderRow::No}) {
        exchange::ColumnChoice choice;
        choice.header = header;
        checkLayout(exchange::columnLayout(rows, choice), columns, false);
        fuzzing::checkImported(exchange::readDelimited(text, choice), fuzzing::linesOf(text));
    }
    // The first line, read as roles a teacher gave.
    if (const auto roles = exchange::columnRolesNamed(text.section(u'\n', 0, 0))) {
        exchange::ColumnChoice choice;
        choice.roles = *roles;
        checkLayout(exchange::columnLayout(rows, choice), columns, true);
        fuzzing::checkImported(exchange::readDelimited(text, choice), fuzzing::linesOf(text));
    }
    for (const QStringList &row : std::as_const(rows)) {
        for (const QString &cell : row) {
            const qsizetype choice = exchange::keyedChoice(cell, 4);
            if (choice < -1 || choice >= 4)
                fuzzing::fail("a key value naming a choice past their number");
        }
    }
    return 0;
}

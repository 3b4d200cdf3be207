#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace quorvin::testing {

// A test file as the writers put it: header, one line per row (four fields), end line.
inline QByteArray testFileBytes(const QByteArray &name, const QList<QByteArrayList> &rows)
{
    QByteArray bytes = "\"BOT\",\"" + name + "\",\"Question\",\"Answer\"\r\n";
    for (const QByteArrayList &row : rows)
        bytes += '"' + row.join("\",\"") + "\"\r\n";
    return bytes + "\"EOT\",,,\r\n";
}

} // namespace quorvin::testing

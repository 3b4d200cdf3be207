#pragma once

#include "exchange/DelimitedColumns.h"
#include "exchange/ImportedTest.h"

#include <QByteArray>
#include <QStringView>

// One reader per format. Each takes the whole file and returns what it read: the questions
// kept, the ones left out with their line and reason, the file's own title, or an error and
// nothing else. Formats.cpp names each in its format's entry; importQuestions() picks one.
namespace quorvin::exchange {

ImportedTest readGift(QStringView text);
ImportedTest readAiken(QStringView text);
ImportedTest readDelimited(QStringView text, const ColumnChoice &columns = {});
ImportedTest readMoodleXml(const QByteArray &bytes);
ImportedTest readKvtml(const QByteArray &bytes);

} // namespace quorvin::exchange

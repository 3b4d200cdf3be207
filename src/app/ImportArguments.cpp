#include "app/ImportArguments.h"

#include "exchange/ImportAccount.h"

#include <QCoreApplication>

namespace quorvin::app {

std::optional<ImportArguments> parseImportArguments(const QStringList &operands, QString *error)
{
    const QString usage = QCoreApplication::translate(
        "quorvin::app::CommandLine", "--import needs a file (and may take --name NAME, "
                                     "--columns ROLE,... and --header yes|no|auto)");
    if (operands.isEmpty() || operands.first().isEmpty()) {
        *error = usage;
        return std::nullopt;
    }
    ImportArguments arguments;
    arguments.file = operands.first();
    bool nameGiven = false, columnsGiven = false, headerGiven = false;
    for (qsizetype i = 1; i < operands.size(); i += 2) {
        const QString &option = operands.at(i);
        const QString value = operands.value(i + 1);
        if (i + 1 >= operands.size() || value.isEmpty()) {
            *error = usage;
            return std::nullopt;
        }
        if (option == QLatin1String("--name") && !nameGiven) {
            nameGiven = true;
            arguments.name = value;
        } else if (option == QLatin1String("--columns") && !columnsGiven) {
            columnsGiven = true;
            const auto roles = exchange::columnRolesNamed(value);
            if (!roles) {
                *error =
                    QCoreApplication::translate("quorvin::app::CommandLine",
                                                "--columns takes roles separated by commas: %1")
                        .arg(exchange::columnRoleNames().join(QStringLiteral(", ")));
                return std::nullopt;
            }
            arguments.columns.roles = *roles;
        } else if (option == QLatin1String("--header") && !headerGiven) {
            headerGiven = true;
            const auto header = exchange::headerRowNamed(value);
            if (!header) {
                *error = QCoreApplication::translate("quorvin::app::CommandLine",
                                                     "--header takes yes, no or auto");
                return std::nullopt;
            }
            arguments.columns.header = *header;
        } else {
            *error = usage;
            return std::nullopt;
        }
    }
    return arguments;
}

QStringList leftOutLines(const QString &file, const exchange::ImportedTest &imported)
{
    QStringList lines;
    for (const exchange::LeftOutItem &item : imported.leftOut)
        lines << QStringLiteral("%1:%2: left out: %3").arg(file).arg(item.line).arg(item.reason);
    return lines;
}

QStringList importReport(const QString &file, const exchange::ImportedTest &imported)
{
    QStringList lines;
    for (const QString &note : imported.notes)
        lines << QStringLiteral("%1: %2").arg(file, note);
    for (const QString &repeat : exchange::repeatedQuestions(imported))
        lines << QStringLiteral("%1: %2").arg(file, repeat);
    lines << QStringLiteral("%1: %2").arg(file, exchange::importAccount(imported));
    return lines;
}

} // namespace quorvin::app

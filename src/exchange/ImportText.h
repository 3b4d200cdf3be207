#pragma once

#include <QString>

#include <vector>

namespace quorvin::exchange {

// A text an import tells a person: why a question was left out, why a file cannot be read,
// how the columns of delimited text were taken. Its source is marked with
// QT_TRANSLATE_NOOP("quorvin::exchange::Import", ...) and its places %1, %2, ... are filled
// as QString::arg() fills them, one after another. The command line writes it in English,
// which scripts read, whatever the user's language; a window shows it translated.
class ImportText
{
public:
    static constexpr char Context[] = "quorvin::exchange::Import";

    ImportText() = default;
    explicit ImportText(const char *source) : m_source(source) {}
    // A value shown as it is in every language: a file's own text, a number.
    static ImportText plain(const QString &value);

    // The text with its lowest place filled by a value taken as it is, a number, or a text
    // of its own that is translated along with this one.
    [[nodiscard]] ImportText arg(const QString &value) const;
    [[nodiscard]] ImportText arg(qlonglong number) const;
    [[nodiscard]] ImportText arg(const ImportText &text) const;

    bool isEmpty() const { return !m_source && m_value.isEmpty(); }
    QString english() const;
    QString translated() const;

private:
    QString text(bool translate) const;

    const char *m_source = nullptr; // null: a value, m_value, taken as it is
    QString m_value;
    std::vector<ImportText> m_places;
};

} // namespace quorvin::exchange

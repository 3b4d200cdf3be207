#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

namespace quorvin::testfiles {

// The encoding of a file written in pieces, chosen by FileText's writing rule for the whole
// file before its first byte is written: plain ASCII, else Windows-1252 when every character
// fits and the bytes cannot be taken for UTF-8, else UTF-8.
class WrittenEncoding
{
public:
    enum class Kind
    {
        Ascii,
        Windows1252,
        Utf8,
    };

    // Takes one more text of the file into the choice. The file must hold only ASCII between
    // the texts looked at, and at least one ASCII character after each (a quote, a line end),
    // so that the whole file's bytes are well-formed UTF-8 exactly when every text's are.
    void look(QStringView text);

    Kind kind() const;

private:
    bool m_ascii = true;
    bool m_fits = true;       // every character has a place in Windows-1252
    bool m_readAsUtf8 = true; // every text's Windows-1252 bytes are well-formed UTF-8
};

// Encodes the pieces of one file in the chosen encoding. Each piece must end between two
// characters (never inside a surrogate pair).
class PieceEncoder
{
public:
    explicit PieceEncoder(WrittenEncoding::Kind kind);
    QByteArray encode(QStringView piece);

private:
    WrittenEncoding::Kind m_kind;
    QStringEncoder m_windows1252;
};

} // namespace quorvin::testfiles

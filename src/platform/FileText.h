#pragma once

#include <QByteArray>
#include <QString>

namespace quorvin::platform {

// Checks bytes for well-formed UTF-8, fed in pieces of any size.
class Utf8Validator
{
public:
    void feed(const char *data, qsizetype size);
    void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }
    bool isValid() const { return m_valid && m_pending == 0; }
    bool failed() const { return !m_valid; }

private:
    bool m_valid = true;
    int m_pending = 0;        // continuation bytes still expected
    char32_t m_codePoint = 0; // code point being assembled
    char32_t m_minimum = 0;   // smallest code point the sequence may encode
};

// The program's text rules: files are read as UTF-8 when their bytes are valid UTF-8 (with or
// without a byte-order mark) and as Windows-1252 otherwise; they are written in Windows-1252
// when every character fits and in UTF-8 otherwise, with CR LF line ends and no byte-order mark.
namespace FileText {

inline constexpr char LineEnd[] = "\r\n";

bool isValidUtf8(const QByteArray &bytes);
bool hasUtf8Bom(const QByteArray &bytes);

QString decodeUtf8(const QByteArray &bytes);
QString decodeWindows1252(const QByteArray &bytes);

// Decodes a whole file's bytes by the reading rule.
QString decode(const QByteArray &bytes);

// True when every character is ASCII: such a text is the same bytes in both encodings.
bool isAscii(QStringView text);

// True when every character has a place in Windows-1252.
bool fitsWindows1252(const QString &text);

// Encodes by the writing rule.
QByteArray encode(const QString &text);

// Encodes text that is appended to a file whose bytes so far are UTF-8 when
// existingIsUtf8, so that one file never mixes the two encodings.
QByteArray encodeForAppend(const QString &text, bool existingIsUtf8);

} // namespace FileText

} // namespace quorvin::platform

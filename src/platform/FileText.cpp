#include "platform/FileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace quorvin::platform {

void Utf8Validator::feed(const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size && m_valid; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (m_pending > 0) {
            if ((byte & 0xC0) != 0x80) {
                m_valid = false;
                break;
            }
            m_codePoint = (m_codePoint << 6) | (byte & 0x3F);
            if (--m_pending == 0) {
                const bool surrogate = m_codePoint >= 0xD800 && m_codePoint <= 0xDFFF;
                if (m_codePoint < m_minimum || m_codePoint > 0x10FFFF || surrogate)
                    m_valid = false;
            }
            continue;
        }
        if (byte < 0x80)
            continue;
        if ((byte & 0xE0) == 0xC0) {
            m_pending = 1;
            m_codePoint = byte & 0x1F;
            m_minimum = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            m_pending = 2;
            m_codePoint = byte & 0x0F;
            m_minimum = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            m_pending = 3;
            m_codePoint = byte & 0x07;
            m_minimum = 0x10000;
        } else {
            m_valid = false;
        }
    }
}

namespace FileText {

bool isValidUtf8(const QByteArray &bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.isValid();
}

bool hasUtf8Bom(const QByteArray &bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

QString decodeUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(hasUtf8Bom(bytes) ? bytes.mid(3) : bytes);
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QString decode(const QByteArray &bytes)
{
    return isValidUtf8(bytes) ? decodeUtf8(bytes) : decodeWindows1252(bytes);
}

bool isAscii(QStringView text)
{
    // One pass over whole words, without an early exit, so the compiler can vectorise it.
    const char16_t *units = text.utf16();
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        seen |= units[i];
    return seen < 0x80;
}

bool fitsWindows1252(const QString &text)
{
    if (isAscii(text))
        return true;
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        return false;
    const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError() && decodeWindows1252(bytes) == text;
}

namespace {

QByteArray encodeWindows1252WhenItFits(const QString &text)
{
    if (!fitsWindows1252(text))
        return text.toUtf8();
    QStringEncoder encoder("windows-1252");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

} // namespace

QByteArray encode(const QString &text)
{
    // Plain ASCII is the same bytes in both encodings and reads back as itself.
    if (isAscii(text))
        return text.toLatin1();
    const QByteArray bytes = encodeWindows1252WhenItFits(text);
    // Some Windows-1252 texts ("\u00c3\u00a9") give bytes that are well-formed UTF-8 for
    // other text, and readers would take them as that: such a text is written in UTF-8.
    return decode(bytes) == text ? bytes : text.toUtf8();
}

QByteArray encodeForAppend(const QString &text, bool existingIsUtf8)
{
    // An existing file keeps its encoding, so this does not switch to UTF-8 as encode() may.
    if (isAscii(text))
        return text.toLatin1();
    return existingIsUtf8 ? text.toUtf8() : encodeWindows1252WhenItFits(text);
}

} // namespace FileText
} // namespace quorvin::platform

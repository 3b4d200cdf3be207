#include "testfiles/WrittenEncoding.h"

#include "platform/FileText.h"

namespace quorvin::testfiles {

void WrittenEncoding::look(QStringView text)
{
    if (platform::FileText::isAscii(text))
        return;
    m_ascii = false;
    if (!m_fits)
        return;
    const QString whole = text.toString();
    if (!platform::FileText::fitsWindows1252(whole)) {
        m_fits = false;
        return;
    }
    // One text whose bytes are not UTF-8 keeps the whole file from being read as UTF-8.
    if (m_readAsUtf8) {
        QStringEncoder encoder("windows-1252");
        m_readAsUtf8 = platform::FileText::isValidUtf8(encoder.encode(whole));
    }
}

WrittenEncoding::Kind WrittenEncoding::kind() const
{
    if (m_ascii)
        return Kind::Ascii;
    return m_fits && !m_readAsUtf8 ? Kind::Windows1252 : Kind::Utf8;
}

PieceEncoder::PieceEncoder(WrittenEncoding::Kind kind) : m_kind(kind), m_windows1252("windows-1252")
{}

QByteArray PieceEncoder::encode(QStringView piece)
{
    switch (m_kind) {
    case WrittenEncoding::Kind::Ascii:
        return piece.toLatin1();
    case WrittenEncoding::Kind::Windows1252:
        return m_windows1252.encode(piece);
    case WrittenEncoding::Kind::Utf8:
        break;
    }
    return piece.toUtf8();
}

} // namespace quorvin::testfiles

/*
 * Keeps a message as its source plus the values for its places and builds the string only when
 * asked, so that one ImportText gives both the English and the translated wording.
 */
#include "exchange/ImportText.h"

#include <QCoreApplication>

namespace quorvin::exchange {

ImportText ImportText::plain(const QString &value)
{
    ImportText text;
    text.m_value = value;
    return text;
}

ImportText ImportText::arg(const QString &value) const
{
    return arg(plain(value));
}

ImportText ImportText::arg(qlonglong number) const
{
    return arg(QString::number(number));
}

ImportText ImportText::arg(const ImportText &text) const
{
    ImportText filled = *this;
    filled.m_places.push_back(text);
    return filled;
}

QString ImportText::english() const
{
    return text(false);
}

QString ImportText::translated() const
{
    return text(true);
}

QString ImportText::text(bool translate) const
{
    // A plain value has no source and returns here, before its places are looked at.
    if (!m_source)
        return m_value;
    QString text =
        translate ? QCoreApplication::translate(Context, m_source) : QString::fromUtf8(m_source);
    // The flag is passed down, so a text placed inside another comes out in the same language.
    for (const ImportText &place : m_places)
        text = text.arg(place.text(translate));
    return text;
}

} // namespace quorvin::exchange

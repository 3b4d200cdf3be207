/*
 * Collects the messages of a .ts file into a set of keys, then answers Qt's lookups from that set.
 * Reading and lookup build their keys with the same function, so a text is found only when
 * context, source and disambiguation all agree. The catalogue's own translations are never read.
 */
#include "PseudoTranslator.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace quorvin::testing {

bool PseudoTranslator::readCatalogue(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                source.clear(), comment.clear();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"comment")
                comment = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Stored at the closing tag, once source and comment are known; the context carries
            // over from the last name element.
            m_messages.insert(key(context, source, comment));
        }
    }
    // A parse error also ends the loop, so it has to be told apart here from a normal end.
    return !xml.hasError() && !m_messages.isEmpty();
}

QString PseudoTranslator::translate(const char *context, const char *sourceText,
                                    const char *disambiguation, int) const
{
    const QString name = QString::fromUtf8(context);
    const QString source = QString::fromUtf8(sourceText);
    // Qt's own classes ("QPlatformTheme", "QFileDialog") hold the standard buttons and dialogs.
    static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
    // A null disambiguation becomes an empty string, which matches a message without a comment.
    if (qtContext.match(name).hasMatch() ||
        m_messages.contains(key(name, source, QString::fromUtf8(disambiguation))))
        return marked(source);
    // A null string tells Qt that nothing was found, so it falls back to other translators or the
    // source text.
    return {};
}

QString PseudoTranslator::marked(const QString &text)
{
    // Longer than English, as most languages are: a third more, at least two characters.
    const qsizetype padding = qMax<qsizetype>(2, text.size() / 3);
    // Twelve characters get four tildes, eighteen in all with the markers.
    return QStringLiteral("\u27E6") + text + QString(padding, QLatin1Char('~')) +
           QStringLiteral("\u27E7");
}

bool PseudoTranslator::isMarked(const QString &text)
{
    return text.contains(QChar(0x27E6)) && text.contains(QChar(0x27E7));
}

QString PseudoTranslator::key(const QString &context, const QString &source,
                              const QString &disambiguation)
{
    // The null characters keep "ab" + "c" distinct from "a" + "bc".
    return context + QChar(0) + source + QChar(0) + disambiguation;
}

} // namespace quorvin::testing

#include "support/PdfWords.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace quorvin::testing {

QString PdfPage::text() const
{
    QStringList texts;
    for (const PdfWord &word : words)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

QString PdfPage::textAbove(qreal y) const
{
    QStringList texts;
    for (const PdfWord &word : words) {
        if (word.box.top() < y)
            texts << word.text;
    }
    return texts.join(QLatin1Char(' '));
}

QRectF PdfPage::wordsBox() const
{
    QRectF box;
    for (const PdfWord &word : words)
        box = box.isNull() ? word.box : box.united(word.box);
    return box;
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<PdfPage> pdfWordPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<PdfPage> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    const auto number = [&xml](const char *name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(PdfPage{QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            pages.last().words.append(PdfWord{xml.readElementText(), box});
        }
    }
    return pages;
}

} // namespace quorvin::testing

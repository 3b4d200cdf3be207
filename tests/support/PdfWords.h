#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace quorvin::testing {

// A word of a PDF page where poppler's pdftotext -bbox finds it, in points from the page's
// top left corner.
struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfPage
{
    QSizeF size; // in points
    QList<PdfWord> words;

    // The page's words in reading order, joined by blanks.
    QString text() const;
    // The words whose boxes start above `y` points from the top, joined by blanks.
    QString textAbove(qreal y) const;
    // The smallest rectangle that holds every word.
    QRectF wordsBox() const;
};

// Whether pdftotext (poppler-utils) can be run.
bool havePdfToText();

// Every page of a PDF file with its words; empty when pdftotext fails or is missing.
QList<PdfPage> pdfWordPages(const QString &pdf);

// Millimetres in points.
constexpr qreal pointsOfMillimetres(qreal mm)
{
    return mm * 72.0 / 25.4;
}

} // namespace quorvin::testing

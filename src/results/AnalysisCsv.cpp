#include "results/AnalysisCsv.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quorvin::results {
namespace {

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendLine(QString &text, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += csvField(fields.at(i));
    }
    text += QLatin1String("\r\n");
}

// The names as the file writes them, in English; each is marked where it is given.
QStringList englishNames(std::initializer_list<const char *> sources)
{
    QStringList names;
    for (const char *source : sources)
        names << QString::fromLatin1(source);
    return names;
}

} // namespace

double roundedFigure(double value)
{
    // A figure such as 100 * 1 / 8 is exact, but one such as 100 * 0.145 may land a hair below
    // its half: a nudge far below the second decimal brings it back before rounding.
    const double scaled = value * 100;
    const double nudge = std::copysign(1e-9 * std::max(1.0, std::abs(scaled)), scaled);
    const double rounded = std::round(scaled + nudge) / 100;
    return rounded == 0 ? 0.0 : rounded; // never "-0.00"
}

QString figureText(std::optional<double> value)
{
    if (!value)
        return QString();
    return QString::number(roundedFigure(*value), 'f', 2);
}

QString shownAnalysisText(const QString &fileText)
{
    return QCoreApplication::translate("quorvin::results::AnalysisCsv", fileText.toUtf8());
}

const QStringList &testColumnNames()
{
    static const QStringList names =
        englishNames({QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Test"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Attempts"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Mean %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Median %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Standard deviation %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv",
                                        "Coefficient of internal consistency %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Error ratio %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Standard error %")});
    return names;
}

const QStringList &itemColumnNames()
{
    static const QStringList names = englishNames(
        {QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Item"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Stationary"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Question"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Correct Answer"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Attempts"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Facility %"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Standard deviation %"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Discrimination index %"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Discriminative efficiency %"),
         QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Flag")});
    return names;
}

const QStringList &choiceColumnNames()
{
    static const QStringList names =
        englishNames({QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Item"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Choice"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Right"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Times shown"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Times chosen"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Chosen %"),
                      QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Chosen when shown %")});
    return names;
}

QString checkWord()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Check"));
}

QString yesWord()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "Yes"));
}

QString noWord()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("quorvin::results::AnalysisCsv", "No"));
}

QByteArray analysisCsv(const ItemAnalysis &analysis)
{
    QString text;
    const TestFigures &test = analysis.test;
    appendLine(text, testColumnNames());
    appendLine(text, {test.test, QString::number(test.attempts), figureText(test.mean),
                      figureText(test.median), figureText(test.standardDeviation),
                      figureText(test.internalConsistency), figureText(test.errorRatio),
                      figureText(test.standardError)});
    text += QLatin1String("\r\n");
    appendLine(text, itemColumnNames());
    for (const ItemFigures &item : analysis.items) {
        appendLine(text,
                   {QString::number(item.number), item.stationary, item.question,
                    item.correctAnswer, QString::number(item.attempts), figureText(item.facility),
                    figureText(item.standardDeviation), figureText(item.discrimination),
                    figureText(item.efficiency), item.flagged ? checkWord() : QString()});
    }
    text += QLatin1String("\r\n");
    appendLine(text, choiceColumnNames());
    for (const ItemFigures &item : analysis.items) {
        for (const ChoiceFigures &choice : item.choices) {
            appendLine(text, {QString::number(item.number), choice.choice,
                              choice.right ? yesWord() : noWord(), QString::number(choice.shown),
                              QString::number(choice.chosen), figureText(choice.chosenPercent),
                              figureText(choice.chosenWhenShownPercent)});
        }
    }
    return text.toUtf8();
}

} // namespace quorvin::results

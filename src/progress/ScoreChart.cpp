#include "progress/ScoreChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace quorvin::progress {
namespace {

// The size of an attempt's mark on the chart, in pixels.
constexpr qreal PointSize = 10;

// Colours told apart on screen and in print, in a fixed order.
const QList<QColor> &studentColours()
{
    static const QList<QColor> colours = {
        QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
        QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
        QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
        QColor(0x17, 0xbe, 0xcf), QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00)};
    return colours;
}

} // namespace

ScoreChart::ScoreChart(const QString &dateFormat, const QString &timeFormat, QWidget *parent)
    : QChartView(parent), m_dateFormat(dateFormat), m_timeFormat(timeFormat)
{
    setObjectName(QStringLiteral("ScoreChart"));
    setAccessibleName(tr("Scores over time"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    drawScores(QString(), {}, {}, 0);
}

void ScoreChart::setStudents(const QStringList &students)
{
    m_students = students;
}

QColor ScoreChart::colourOf(const QString &student) const
{
    const QList<QColor> &colours = studentColours();
    qsizetype place = m_students.indexOf(student);
    if (place < 0) // not known yet: a colour of its own name, the same every time
        place = qsizetype(qHash(student, 0) % size_t(colours.size()));
    return colours.at(place % colours.size());
}

void ScoreChart::drawScores(const QString &testName, const QList<results::ScoreSeries> &drawn,
                            const QList<QList<double>> &times, qsizetype students)
{
    QChart *chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    auto *dates = new QDateTimeAxis(chart);
    dates->setTitleText(tr("Date"));
    auto *scores = new QValueAxis(chart);
    scores->setRange(0, 100);
    scores->setLabelFormat(QStringLiteral("%d"));
    scores->setTitleText(tr("Score %"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(scores, Qt::AlignLeft);

    double first = 0;
    double last = 0;
    bool any = false;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const results::ScoreSeries &one = drawn.at(i);
        const QColor colour = colourOf(one.student);
        auto *line = new QLineSeries(chart);
        line->setName(one.student);
        line->setColor(colour);
        line->setPointsVisible(true);
        // A finished attempt's dot and an unfinished attempt's ring are of one size.
        line->setMarkerSize(PointSize);
        auto *hollow = new QScatterSeries(chart);
        hollow->setName(one.student);
        hollow->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        hollow->setMarkerSize(PointSize);
        hollow->setBrush(Qt::NoBrush);
        hollow->setPen(QPen(colour, 2));
        for (qsizetype p = 0; p < one.points.size(); ++p) {
            const double x = times.at(i).at(p);
            const results::ScorePoint &point = one.points.at(p);
            (point.finished ? static_cast<QXYSeries *>(line) : hollow)->append(x, point.score);
            first = any ? std::min(first, x) : x;
            last = any ? std::max(last, x) : x;
            any = true;
        }
        for (QXYSeries *series :
             {static_cast<QXYSeries *>(line), static_cast<QXYSeries *>(hollow)}) {
            chart->addSeries(series);
            series->attachAxis(dates);
            series->attachAxis(scores);
        }
        // The legend names each student once, by their line.
        for (QLegendMarker *marker : chart->legend()->markers(hollow))
            marker->setVisible(false);
    }

    constexpr double hour = 3600.0 * 1000;
    const bool close = any && last - first < double(results::ChartTimeSpanSeconds) * 1000;
    dates->setFormat(close ? m_dateFormat + QLatin1Char(' ') + m_timeFormat : m_dateFormat);
    if (!any) {
        const QDateTime now = QDateTime::currentDateTime();
        dates->setRange(now.addDays(-7), now);
    } else {
        // A margin on each side, so no point sits on the edge: a tenth of the span, at least
        // an hour for attempts close together and half a day for attempts far apart.
        const double margin = std::max((last - first) / 10, close ? hour : 12 * hour);
        dates->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first - margin)),
                        QDateTime::fromMSecsSinceEpoch(qint64(last + margin)));
    }

    QString title = testName.isEmpty() ? tr("Select an attempt or a test") : testName;
    if (students > drawn.size())
        title += tr(" (the first %1 of %2 students)").arg(drawn.size()).arg(students);
    chart->setTitle(title);
}

QStringList ScoreChart::lineNames() const
{
    QStringList names;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            names << series->name();
    }
    return names;
}

QList<QList<QPointF>> ScoreChart::linePoints() const
{
    QList<QList<QPointF>> points;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            points << static_cast<QXYSeries *>(series)->points();
    }
    return points;
}

QList<QList<QPointF>> ScoreChart::hollowPoints() const
{
    QList<QList<QPointF>> points;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeScatter)
            points << static_cast<QXYSeries *>(series)->points();
    }
    return points;
}

QList<QColor> ScoreChart::lineColours() const
{
    QList<QColor> colours;
    for (QAbstractSeries *series : chart()->series()) {
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            colours << static_cast<QXYSeries *>(series)->color();
    }
    return colours;
}

QString ScoreChart::timeAxisFormat() const
{
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal)) {
        if (const auto *dates = qobject_cast<QDateTimeAxis *>(axis))
            return dates->format();
    }
    return QString();
}

} // namespace quorvin::progress

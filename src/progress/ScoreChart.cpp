#include "progress/ScoreChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

namespace quorvin::progress {

ScoreChart::ScoreChart(const QString &dateFormat, QWidget *parent)
    : QChartView(parent), m_dateFormat(dateFormat)
{
    setObjectName(QStringLiteral("ScoreChart"));
    setAccessibleName(tr("Scores over time"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    showScores(QString(), {});
}

void ScoreChart::showScores(const QString &testName, const QList<results::ScoreSeries> &series)
{
    QChart *chart = this->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    auto *dates = new QDateTimeAxis(chart);
    dates->setFormat(m_dateFormat);
    dates->setTitleText(tr("Date"));
    auto *scores = new QValueAxis(chart);
    scores->setRange(0, 100);
    scores->setLabelFormat(QStringLiteral("%d"));
    scores->setTitleText(tr("Score %"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(scores, Qt::AlignLeft);

    QDateTime first;
    QDateTime last;
    const qsizetype drawn = std::min<qsizetype>(series.size(), MaxLines);
    for (qsizetype i = 0; i < drawn; ++i) {
        auto *line = new QLineSeries(chart);
        line->setName(series.at(i).student);
        line->setPointsVisible(true);
        for (const results::ScorePoint &point : series.at(i).points) {
            line->append(double(point.when.toMSecsSinceEpoch()), point.score);
            if (!first.isValid() || point.when < first)
                first = point.when;
            if (!last.isValid() || point.when > last)
                last = point.when;
        }
        chart->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(scores);
    }
    if (first.isValid()) {
        // A single day still gets a day's width, so its points do not sit on the edge.
        if (first.secsTo(last) < 24 * 3600) {
            first = first.addSecs(-12 * 3600);
            last = last.addSecs(12 * 3600);
        }
        dates->setRange(first, last);
    } else {
        const QDateTime now = QDateTime::currentDateTime();
        dates->setRange(now.addDays(-7), now);
    }

    QString title = testName.isEmpty() ? tr("Select an attempt or a test") : testName;
    if (series.size() > drawn)
        title += tr(" (the first %1 of %2 students)").arg(drawn).arg(series.size());
    chart->setTitle(title);
}

QStringList ScoreChart::lineNames() const
{
    QStringList names;
    for (QAbstractSeries *series : chart()->series())
        names << series->name();
    return names;
}

QList<QList<QPointF>> ScoreChart::linePoints() const
{
    QList<QList<QPointF>> points;
    for (QAbstractSeries *series : chart()->series())
        points << static_cast<QLineSeries *>(series)->points();
    return points;
}

} // namespace quorvin::progress

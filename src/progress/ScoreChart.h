#pragma once

#include "ondemand/OnDemandViews.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::progress {

// The scores of one test over time, a line per student through their finished attempts;
// an unfinished attempt is a hollow point of the student's colour, not joined into the line.
// The time axis shows dates, or dates and times for attempts less than a few days apart.
// It is made by the views library (ondemand/OnDemandViews.h).
class ScoreChart : public QChartView, public ondemand::ScoreChartView
{
    Q_OBJECT

public:
    ScoreChart(const QString &dateFormat, const QString &timeFormat, QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void setStudents(const QStringList &students) override;
    QColor colourOf(const QString &student) const override;
    void drawScores(const QString &testName, const QList<results::ScoreSeries> &drawn,
                    const QList<QList<double>> &times, qsizetype students) override;

    QStringList lineNames() const override;
    QList<QList<QPointF>> linePoints() const override;
    QList<QList<QPointF>> hollowPoints() const override;
    QList<QColor> lineColours() const override;
    QString timeAxisFormat() const override;

private:
    QString m_dateFormat;
    QString m_timeFormat;
    QStringList m_students;
};

} // namespace quorvin::progress

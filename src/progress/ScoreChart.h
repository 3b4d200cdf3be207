#pragma once

#include "results/ResultsStatistics.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::progress {

// The scores of one test over time, a line per student through their finished attempts;
// an unfinished attempt is a hollow point of the student's colour, not joined into the line.
// The time axis shows dates, or dates and times for attempts less than a few days apart.
class ScoreChart : public QChartView
{
    Q_OBJECT

public:
    // More lines than this cannot be told apart; the title says how many are left out.
    static constexpr int MaxLines = 20;

    ScoreChart(const QString &dateFormat, const QString &timeFormat, QWidget *parent = nullptr);

    // Every student known, in a fixed order: a student's colour is their place in it, so it
    // stays the same whichever students a filter leaves on the chart.
    void setStudents(const QStringList &students);
    QColor colourOf(const QString &student) const;

    void showScores(const QString &testName, const QList<results::ScoreSeries> &series);

    // The students drawn, in the order of their lines, the points of each line (finished
    // attempts), the hollow points of each (unfinished attempts) and each line's colour.
    QStringList lineNames() const;
    QList<QList<QPointF>> linePoints() const;
    QList<QList<QPointF>> hollowPoints() const;
    QList<QColor> lineColours() const;
    // The time axis's label form.
    QString timeAxisFormat() const;

private:
    QString m_dateFormat;
    QString m_timeFormat;
    QStringList m_students;
};

} // namespace quorvin::progress

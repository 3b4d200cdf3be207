#pragma once

#include "results/ResultsStatistics.h"

#include <QChartView>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvin::progress {

// The scores of one test over time, a line per student, on a date axis.
class ScoreChart : public QChartView
{
    Q_OBJECT

public:
    // More lines than this cannot be told apart; the title says how many are left out.
    static constexpr int MaxLines = 20;

    ScoreChart(const QString &dateFormat, QWidget *parent = nullptr);

    void showScores(const QString &testName, const QList<results::ScoreSeries> &series);

    // The students drawn, in the order of their lines, and the points of each.
    QStringList lineNames() const;
    QList<QList<QPointF>> linePoints() const;

private:
    QString m_dateFormat;
};

} // namespace quorvin::progress

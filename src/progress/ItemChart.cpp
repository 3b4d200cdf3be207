#include "progress/ItemChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

namespace quorvin::progress {

ItemChart::ItemChart(QWidget *parent) : QChartView(parent) {}

void ItemChart::showItems(const ondemand::ItemBars &bars)
{
    auto *chart = new QChart;
    chart->setTitle(bars.title);
    auto *facility = new QBarSet(bars.facilityName);
    auto *discrimination = new QBarSet(bars.discriminationName);
    facility->append(bars.facility);
    discrimination->append(bars.discrimination);
    auto *series = new QBarSeries;
    series->append(facility);
    series->append(discrimination);
    chart->addSeries(series);
    auto *items = new QBarCategoryAxis;
    items->append(bars.items);
    items->setTitleText(bars.itemAxisName);
    auto *percent = new QValueAxis;
    percent->setRange(-100, 100);
    percent->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(items, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    series->attachAxis(items);
    series->attachAxis(percent);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace quorvin::progress

#pragma once

#include "ondemand/OnDemandViews.h"

#include <QChartView>

namespace quorvin::progress {

// The item analysis's bars: each item's facility and discrimination, from -100 to 100 percent.
// It is made by the views library (ondemand/OnDemandViews.h).
class ItemChart : public QChartView, public ondemand::ItemChartView
{
    Q_OBJECT

public:
    explicit ItemChart(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void showItems(const ondemand::ItemBars &bars) override;
};

} // namespace quorvin::progress

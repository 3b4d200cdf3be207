// The one function of the views library (quorvin-views.so) that the program looks up: it
// hands out the charts and the print preview, the views that need Qt Charts and Qt Print
// Support (ondemand/OnDemandViews.h). This file and those views are built into the library
// alone, never into the program.

#include "ondemand/OnDemandViews.h"
#include "printing/PrintTestDialog.h"
#include "progress/ItemChart.h"
#include "progress/ScoreChart.h"

#include <cstring>

namespace {

using namespace quorvin;

class LibraryViews final : public ondemand::Views
{
public:
    ondemand::ScoreChartView *makeScoreChart(const QString &dateFormat, const QString &timeFormat,
                                             QWidget *parent) const override
    {
        return new progress::ScoreChart(dateFormat, timeFormat, parent);
    }

    ondemand::ItemChartView *makeItemChart(QWidget *parent) const override
    {
        return new progress::ItemChart(parent);
    }

    QDialog *makePrintPreview(const QString &testName, ondemand::PaperPainter paint,
                              QWidget *parent) const override
    {
        return new printing::PrintTestDialog(testName, std::move(paint), parent);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const quorvin::ondemand::Views *
quorvin_on_demand_views(const char *programVersion, int interfaceRevision)
{
    // A library of another build of the program might lay out these classes otherwise.
    if (interfaceRevision != quorvin::ondemand::InterfaceRevision || !programVersion ||
        std::strcmp(programVersion, QUORVIN_VERSION) != 0)
        return nullptr;
    static const LibraryViews views;
    return &views;
}

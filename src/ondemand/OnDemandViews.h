#pragma once

#include "results/ResultsStatistics.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace quorvin::ondemand {

// The score chart, the item chart and the print preview are the only views that need Qt
// Charts and Qt Print Support. They live in a library of their own (quorvin-views.so), which
// is loaded the first time one of them is made, so the program's start maps neither of those
// libraries nor what they pull in. The program reaches the views only through the interfaces
// below; the library holds no copy of the program's own code.

// "Score Chart": a line per student through their finished attempts, hollow points for the
// unfinished ones.
class ScoreChartView
{
public:
    // More lines than this cannot be told apart; the title says how many are left out.
    static constexpr int MaxLines = 20;

    virtual ~ScoreChartView() = default;
    virtual QWidget *widget() = 0;

    // Every student known, in a fixed order: a student's colour is their place in it, so it
    // stays the same whichever students a filter leaves on the chart.
    virtual void setStudents(const QStringList &students) = 0;
    virtual QColor colourOf(const QString &student) const = 0;

    // The scores of one test: the first MaxLines series are drawn (see showScores below).
    // `times` places each drawn point on the time axis; `students` is how many series there
    // are in all.
    virtual void drawScores(const QString &testName, const QList<results::ScoreSeries> &drawn,
                            const QList<QList<double>> &times, qsizetype students) = 0;

    // What is drawn: the students in the order of their lines, the points of each line
    // (finished attempts), the hollow points of each (unfinished attempts), each line's colour
    // and the time axis's label form.
    virtual QStringList lineNames() const = 0;
    virtual QList<QList<QPointF>> linePoints() const = 0;
    virtual QList<QList<QPointF>> hollowPoints() const = 0;
    virtual QList<QColor> lineColours() const = 0;
    virtual QString timeAxisFormat() const = 0;

    // Draws the scores of a test: its first MaxLines series, each point at its place on the
    // time axis (results::chartTimes).
    void showScores(const QString &testName, const QList<results::ScoreSeries> &series);
};

// The bars of the item analysis: each item's facility and discrimination, in percent.
struct ItemBars
{
    QString title;
    QString facilityName;
    QString discriminationName;
    QString itemAxisName;
    QStringList items;
    QList<qreal> facility;
    QList<qreal> discrimination;
};

class ItemChartView
{
public:
    virtual ~ItemChartView() = default;
    virtual QWidget *widget() = 0;
    virtual void showItems(const ItemBars &bars) = 0;
};

// What the print preview asks of the paper: how many versions, and whether the answer keys
// are printed.
struct PaperChoice
{
    int versions = 1;
    bool answerKey = true;
};
// Paints the test paper on the printer (or the preview's pages) as chosen.
using PaperPainter = std::function<void(QPagedPaintDevice &device, const PaperChoice &choice)>;

class Views
{
public:
    virtual ~Views() = default;
    // The date and time forms label the time axis.
    virtual ScoreChartView *makeScoreChart(const QString &dateFormat, const QString &timeFormat,
                                           QWidget *parent) const = 0;
    virtual ItemChartView *makeItemChart(QWidget *parent) const = 0;
    // The print preview "PrintTest" of the test of this name, its paper painted by `paint`.
    virtual QDialog *makePrintPreview(const QString &testName, PaperPainter paint,
                                      QWidget *parent) const = 0;
};

// The library's file name, and the function it holds that hands out its views: it answers
// only a program of its own version and revision of these interfaces. Raise the revision with
// every change to the classes above, so that a library left over from another build is refused
// rather than called through a different layout.
inline constexpr char LibraryFileName[] = "quorvin-views.so";
inline constexpr char EntryName[] = "quorvin_on_demand_views";
inline constexpr int InterfaceRevision = 1;
using Entry = const Views *(*)(const char *programVersion, int interfaceRevision);

// The views, the library loaded on the first call from the folders it is looked for in:
// the program's own folder (a build tree) and the folder it is installed to. Null, and why in
// errorText, when it cannot be loaded; a later call tries again.
const Views *views(QString *errorText = nullptr);

// The first library of the folders that loads and answers this program.
const Views *loadViewsFrom(const QStringList &folders, QString *errorText);

// What stands in a view's place when the library cannot be loaded: the reason, in red.
QWidget *missingView(const QString &reason, const char *name, const QString &role);

// Looks for the library in this folder alone: for programs that do not stand beside it (the
// tests). An empty folder restores the usual places.
void setLibraryFolder(const QString &folder);

} // namespace quorvin::ondemand

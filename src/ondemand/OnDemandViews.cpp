/*
 * Finds the library of views at run time, loads it and hands out its one Views object. views() is
 * the way in: it picks the folders, lets loadViewsFrom() try them in order and keeps the first
 * success for the rest of the run. setLibraryFolder() therefore has an effect only before that
 * success. When loading fails, the reason travels back through errorText, in a form missingView()
 * can show.
 */
#include "ondemand/OnDemandViews.h"

#include "ui/Colors.h"
#include "ui/NamedControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

namespace quorvin::ondemand {
namespace {

QString &chosenFolder()
{
    static QString folder;
    return folder;
}

// The texts are marked where they stand, for the translation catalogues.
QString text(const char *source)
{
    return QCoreApplication::translate("quorvin::ondemand", source);
}

// Only fixed places are searched, never a path from the environment: the library runs as the
// program's own code.
QStringList usualFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder};
#ifdef QUORVIN_VIEWS_FROM_BINDIR
    folders << QDir::cleanPath(programFolder + QLatin1Char('/') +
                               QStringLiteral(QUORVIN_VIEWS_FROM_BINDIR));
#endif
    return folders;
}

} // namespace

void ScoreChartView::showScores(const QString &testName, const QList<results::ScoreSeries> &series)
{
    // With 23 series, 20 are drawn and 23 is passed on as the total, so the chart can tell that 3
    // are left out; a shorter list is drawn whole.
    const QList<results::ScoreSeries> drawn = series.mid(0, MaxLines);
    drawScores(testName, drawn, results::chartTimes(drawn), series.size());
}

const Views *loadViewsFrom(const QStringList &folders, QString *errorText)
{
    const QString fileName = QString::fromLatin1(LibraryFileName);
    QString failure;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying a QLibrary does not unload it, so the views returned below outlive this local
        // object.
        QLibrary library(path);
        if (!library.load()) {
            failure = library.errorString();
            continue;
        }
        // A library without the entry function gives null here and is refused like one that
        // declines the version or revision.
        const auto entry = reinterpret_cast<Entry>(library.resolve(EntryName));
        if (const Views *views = entry ? entry(QUORVIN_VERSION, InterfaceRevision) : nullptr)
            return views; // stays loaded for the rest of the run
        library.unload();
        failure = text(QT_TRANSLATE_NOOP("quorvin::ondemand",
                                         "%1 belongs to another version of the program"))
                      .arg(path);
    }
    // Still empty only if no folder held the file; otherwise the last failure met is reported.
    if (failure.isEmpty())
        failure = text(QT_TRANSLATE_NOOP("quorvin::ondemand",
                                         "%1 was found in none of these folders: %2"))
                      .arg(fileName, folders.join(QStringLiteral(", ")));
    if (errorText)
        *errorText = failure;
    return nullptr;
}

const Views *views(QString *errorText)
{
    static const Views *loaded = nullptr;
    // A null result is not kept, so the next call searches again.
    if (!loaded) {
        const QString folder = chosenFolder();
        loaded = loadViewsFrom(folder.isEmpty() ? usualFolders() : QStringList{folder}, errorText);
    }
    return loaded;
}

QWidget *missingView(const QString &reason, const char *name, const QString &role)
{
    auto *label = ui::named(new QLabel(reason), name, role);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    ui::setForeColor(label, ui::ColorCode::Red);
    return label;
}

void setLibraryFolder(const QString &folder)
{
    chosenFolder() = folder;
}

} // namespace quorvin::ondemand

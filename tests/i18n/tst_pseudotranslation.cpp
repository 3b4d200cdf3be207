/*
 * Opens the program's windows in a pseudo-language made from the message catalogue and reports the
 * texts that did not come through it. One PseudoTranslator is installed for the whole class, so a
 * text that went through translation and is in the catalogue carries a mark. untranslatedTexts()
 * walks a window's shown controls and hands their texts to a Findings, which keeps the ones
 * needsTranslation() picks out. The tests bring a window into the state to be read and expect an
 * empty list; only the checker's own test plants a text and expects to find it.
 */
#include "ContentControls.h"
#include "PseudoTranslator.h"

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/QuorvinWindow.h"
#include "importing/ImportQuestionsWindow.h"
#include "progress/ResultsBrowser.h"
#include "support/ImportFixtures.h"
#include "support/LoadedRun.h"
#include "support/ProgramFixture.h"
#include "support/TakingDriver.h"
#include "ui_QuorvinWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace quorvin;
using quorvin::testing::PseudoTranslator;

namespace {

// Texts that stay as they are in every language: names, and the names of file formats.
const QStringList &keptTexts()
{
    // Compared with the whole text once ampersands and outer blanks are gone: "&GIFT" is kept,
    // "GIFT file" is not.
    static const QStringList kept = {
        QStringLiteral("Quorvin"),    QStringLiteral("GIFT"),  QStringLiteral("Aiken"),
        QStringLiteral("Moodle XML"), QStringLiteral("kvtml"), QStringLiteral("Qt"),
    };
    return kept;
}

// Controls whose tooltip shows content whole: an imported column's head shows its first cell.
bool showsContentAsTooltip(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("ColumnHead"));
}

// A text counts as missed when it holds a letter of any script, carries no mark and is not a kept
// name. "12 / 20" passes for want of a letter; an unmarked "&File" is reported. The mark is looked
// for in the text as shown, ampersands included.
bool needsTranslation(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const QString plain = QString(text).remove(QLatin1Char('&')).trimmed();
    return !plain.isEmpty() && plain.contains(letter) && !PseudoTranslator::isMarked(text) &&
           !keptTexts().contains(plain);
}

class Findings
{
public:
    void check(const QObject *where, const char *what, const QString &text)
    {
        // The three strings go into one arg() call, which fills the places in a single pass: a
        // "%1" inside a reported text stays as it is.
        if (needsTranslation(text))
            m_found
                << QStringLiteral("%1 %2: \"%3\"").arg(pathOf(where), QLatin1String(what), text);
    }
    QStringList found() const { return m_found; }

private:
    // Names the object by its way down from the topmost parent; an object without a name appears
    // by its class, so a nameless label in "Main" reads "Main/QLabel".
    static QString pathOf(const QObject *object)
    {
        QStringList names;
        for (; object; object = object->parent())
            names.prepend(object->objectName().isEmpty()
                              ? QLatin1String(object->metaObject()->className())
                              : object->objectName());
        return names.join(QLatin1Char('/'));
    }
    QStringList m_found;
};

void checkMenu(Findings &findings, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        // A hidden entry is skipped together with its submenu.
        if (!action->isVisible() || action->isSeparator())
            continue;
        findings.check(action, "menu entry", action->text());
        if (action->menu())
            checkMenu(findings, action->menu()->actions());
    }
}

// Every text of `window` and of its shown controls that a person reads and the pseudo-language
// did not reach.
QStringList untranslatedTexts(QWidget *window)
{
    Findings findings;
    findings.check(window, "window title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() leaves out the window itself, whose own texts count too: a message box is
    // passed in as `window`.
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // isVisibleTo() asks whether a control would show if the window did, so a window never
        // shown can be checked as well; the window itself is exempt because it would count as
        // hidden then. Pages of a tab widget that are not in front are skipped, though their tabs'
        // captions are read.
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        if (!showsContentAsTooltip(widget))
            findings.check(widget, "tooltip", widget->toolTip());
        findings.check(widget, "accessible name", widget->accessibleName());
        findings.check(widget, "accessible description", widget->accessibleDescription());
        findings.check(widget, "status tip", widget->statusTip());
        // Exempts only the control's text, caption and items; its tooltip and accessible texts are
        // checked all the same.
        const bool content = testing::contentControls().contains(widget->objectName());
        if (auto *label = qobject_cast<QLabel *>(widget); label && !content)
            findings.check(widget, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !content)
            findings.check(widget, "caption", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            findings.check(widget, "title", box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            findings.check(widget, "placeholder", edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                findings.check(widget, "tab", tabs->tabText(i));
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget);
            combo && !content && combo->isEditable() == false) {
            for (int i = 0; i < combo->count(); ++i)
                findings.check(widget, "item", combo->itemText(i));
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
            // A table's headers are widgets of their own in this walk, so they arrive here as
            // views; the cells are not read. Default row numbers hold no letter and pass.
            const auto *header = qobject_cast<QHeaderView *>(widget);
            if (header && !header->isHidden()) {
                for (int i = 0; i < header->count(); ++i)
                    findings.check(widget, "header",
                                   header->model()
                                       ->headerData(i, header->orientation(), Qt::DisplayRole)
                                       .toString());
            }
        }
        if (auto *list = qobject_cast<QListWidget *>(widget); list && !content) {
            for (int i = 0; i < list->count(); ++i)
                findings.check(widget, "item", list->item(i)->text());
        }
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            findings.check(widget, "message", box->text());
            findings.check(widget, "details", box->informativeText());
        }
        // Closed menus are hidden widgets that the walk skips, so their entries are reached
        // through the bar's actions.
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            checkMenu(findings, bar->actions());
    }
    return findings.found();
}

} // namespace

class PseudoTranslationTest : public QObject
{
    Q_OBJECT

    PseudoTranslator m_translator;

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the other tests, which would otherwise report texts
        // for want of marks.
        QVERIFY(m_translator.readCatalogue(QStringLiteral(QUORVIN_CATALOGUE)));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }

    // The checker itself: a text the catalogue lacks is found, one it holds is not.
    void theCheckerFindsAnUntranslatedText()
    {
        QWidget window;
        window.setWindowTitle(QCoreApplication::translate("QuorvinWindow", "Quorvin"));
        // The context is the class's full name with its namespaces; the same words under another
        // context are a different message to the lookup.
        auto *held = new QLabel(
            QCoreApplication::translate("quorvin::app::QuorvinWindow", "Confirm %1"), &window);
        auto *lacked = new QLabel(QStringLiteral("A text of nobody's catalogue"), &window);
        lacked->setObjectName(QStringLiteral("Lacked"));
        Q_UNUSED(held);
        const QStringList found = untranslatedTexts(&window);
        // One finding shows two things: the planted label was seen, and the held label and the
        // title passed.
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains(QLatin1String("Lacked")), qPrintable(found.first()));
    }

    void everyWindowIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : app::pictureWindowNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyWindowIsTranslated()
    {
        QFETCH(QString, window);
        testing::ProgramFixture fixture;
        Program *program = fixture.start();
        QWidget *shown = app::pictureWindow(program, window);
        QVERIFY(shown);
        shown->show();
        QCoreApplication::processEvents();
        const QStringList untranslated = untranslatedTexts(shown);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The import window with a file read: the decisions on its columns, the preview and the
    // question left out with its reason.
    void anImportIsTranslated()
    {
        testing::ProgramFixture fixture;
        fixture.start();
        fixture.writeFile(QStringLiteral("c:\\Import\\Birds.tsv"), testing::birds);
        fixture.mainWindow()->form().mnuImportQuestions->trigger();
        importing::ImportQuestionsWindow *window = Program::instance()->existingImportQuestions();
        QVERIFY(window);
        window->openFile(fixture.hostPath(QStringLiteral("c:\\Import\\Birds.tsv")));
        QCoreApplication::processEvents();
        const QStringList untranslated = untranslatedTexts(window);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The question asked before an exam is left unfinished.
    void theQuestionBeforeLeavingAnExamIsTranslated()
    {
        testing::ProgramFixture fixture;
        Program *program = fixture.start();
        auto *window = qobject_cast<app::QuorvinWindow *>(
            app::pictureWindow(program, QStringLiteral("QuorvinExam")));
        QVERIFY(window);
        // Holds a failure text from the start, so the last check also fails when no message box
        // comes up.
        QStringList untranslated{QStringLiteral("no question was asked")};
        // Has to be set before the trigger: the box runs its own event loop, and only from inside
        // that loop can the timer read and close it.
        QTimer::singleShot(0, [&untranslated] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            untranslated = untranslatedTexts(box);
            box->button(QMessageBox::No)->click();
        });
        window->form().mnuExitItem->trigger();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // A run to its end: the score, the review's controls and the results it wrote.
    void aFinishedRunIsTranslated()
    {
        testing::StartedRun run(testing::capitalsQuestions());
        QVERIFY(run.answerAll(testing::capitalsAnswers()));
        QStringList untranslated = untranslatedTexts(run.window);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
        progress::ResultsBrowser *results = testing::openResults();
        QVERIFY(results);
        untranslated = untranslatedTexts(results);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN makes the QApplication before the test object and destroys it after, so m_translator
// is gone while the application still exists.
QTEST_MAIN(PseudoTranslationTest)
#include "tst_pseudotranslation.moc"

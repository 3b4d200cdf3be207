// Long questions and choices, as imported tests bring them: every text can be read whole, by
// mouse and by keyboard, and the question row is laid out as the form gives it wherever the
// texts fit. The suite runs at 1x and, a second time, at QT_SCALE_FACTOR=1.5.
#include "app/QuorvinWindow.h"
#include "support/Named.h"
#include "support/TakingDriver.h"
#include "ui/TextBox.h"
#include "ui_QuorvinWindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace quorvin;
using quorvin::testing::LoadedQuestion;
using quorvin::testing::named;
using quorvin::testing::StartedRun;

namespace {

// Words of a real question's length, `length` characters in all, ending in a word.
QString longText(int length, const QString &word = QStringLiteral("choice"))
{
    QString text;
    for (int k = 0; text.size() < length; ++k)
        text += QStringLiteral("%1%2 ").arg(word).arg(k % 97);
    text.truncate(length - 1);
    return text + QLatin1Char('x');
}

// The capitals test with its first question asked as given.
QList<LoadedQuestion> firstQuestionAs(const QString &stationary, const QString &fluid)
{
    QList<LoadedQuestion> questions = testing::capitalsQuestions();
    questions[0].stationary = stationary;
    questions[0].fluid = fluid;
    return questions;
}

// The capitals test with one answer renamed wherever it is a choice.
QList<LoadedQuestion> answerRenamed(const QString &from, const QString &to)
{
    QList<LoadedQuestion> questions = testing::capitalsQuestions();
    for (LoadedQuestion &question : questions) {
        if (question.answer == from)
            question.answer = to;
        for (QString &choice : question.choices) {
            if (choice == from)
                choice = to;
        }
    }
    return questions;
}

QScrollBar *scrollOf(ui::TextBox *box)
{
    return box->verticalScrollBar();
}

// A locked box takes its text when the event loop turns, as before it is drawn.
void drawn(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

void pressKey(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

} // namespace

class LongTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A question longer than its box wraps, shows from its first word with a scroll bar, and
    // PageDown and PageUp scroll it from the choice that has the focus, which keeps it.
    void aLongQuestionReadsWholeFromItsStart_data()
    {
        QTest::addColumn<QString>("stationary");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<QString>("box");
        QTest::newRow("imported, 300 characters") << "" << longText(300, "word") << "Text3";
        QTest::newRow("imported, 4000 characters") << "" << longText(4000, "word") << "Text3";
        QTest::newRow("one word longer than the box")
            << "" << QString(120, QLatin1Char('w')) << "Text3";
        QTest::newRow("lead-in and a long question")
            << "The Capital of : " << longText(400, "word") << "Text3";
        QTest::newRow("a long lead-in") << longText(400, "lead") << "Alabama"
                                        << "Text4";
    }

    void aLongQuestionReadsWholeFromItsStart()
    {
        QFETCH(QString, stationary);
        QFETCH(QString, fluid);
        QFETCH(QString, box);
        StartedRun run(firstQuestionAs(stationary, fluid));
        QVERIFY(testing::press(run.ui().StartNext));
        drawn(run.window);
        auto *shown = named<ui::TextBox>(run.window, box);
        QCOMPARE(shown->text(), box == QLatin1String("Text3") ? fluid : stationary);
        QCOMPARE(shown->document()->toPlainText(), shown->text());
        // Wrapped to the box's width, never wider.
        QVERIFY(shown->document()->size().width() <= shown->viewport()->width() + 1);
        QScrollBar *bar = scrollOf(shown);
        QVERIFY(bar->maximum() > 0);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->value(), 0);

        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, run.ui().Option1_0);
        for (int page = 0; page < 200 && bar->value() < bar->maximum(); ++page) {
            const int before = bar->value();
            pressKey(Qt::Key_PageDown);
            QVERIFY2(bar->value() > before, "PageDown did not scroll");
        }
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(QApplication::focusWidget(), focus);
        pressKey(Qt::Key_PageUp);
        QVERIFY(bar->value() < bar->maximum());
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // Without a lead-in, the question has the whole row and its size buttons stand at the
    // row's start; with one, the row is the form's. Short texts show no scroll bar.
    void theQuestionRowFollowsTheLeadIn()
    {
        QList<LoadedQuestion> questions = firstQuestionAs(QString(), QStringLiteral("Alabama"));
        StartedRun run(questions);
        auto &form = run.ui();
        QVERIFY(testing::press(form.StartNext));
        drawn(run.window);
        QCOMPARE(form.Text3->geometry(), QRect(128, 136, 625, 59));
        QVERIFY(form.Text4->isHidden());
        QVERIFY(form.QuestionStationaryBigger->isHidden());
        QVERIFY(form.QuestionStationarySmaller->isHidden());
        QCOMPARE(form.QuestionFluidBigger->pos(), QPoint(112, 136));
        QCOMPARE(form.QuestionFluidSmaller->pos(), QPoint(112, 166));
        QVERIFY(form.QuestionFluidBigger->isVisible());
        QVERIFY(!scrollOf(form.Text3)->isVisible());

        // The hide check shows the size buttons again, but none for an empty lead-in.
        form.Check1->click();
        QVERIFY(form.QuestionFluidBigger->isHidden());
        form.Check1->click();
        QVERIFY(form.QuestionFluidBigger->isVisible());
        QVERIFY(form.QuestionStationaryBigger->isHidden());

        // The next question has a lead-in: the form's row again.
        QVERIFY(testing::answerWith(*run.window, questions[0].answer));
        QVERIFY(testing::press(form.StartNext));
        drawn(run.window);
        QCOMPARE(form.Text4->text(), QStringLiteral("The Capital of : "));
        QCOMPARE(form.Text4->geometry(), QRect(128, 136, 297, 59));
        QCOMPARE(form.Text3->geometry(), QRect(448, 136, 305, 59));
        QVERIFY(form.Text4->isVisible());
        QVERIFY(form.QuestionStationaryBigger->isVisible());
        QVERIFY(form.QuestionStationarySmaller->isVisible());
        QCOMPARE(form.QuestionStationaryBigger->pos(), QPoint(112, 136));
        QCOMPARE(form.QuestionFluidBigger->pos(), QPoint(432, 136));
        QCOMPARE(form.QuestionFluidSmaller->pos(), QPoint(432, 166));
        QVERIFY(!scrollOf(form.Text3)->isVisible());
        QVERIFY(!scrollOf(form.Text4)->isVisible());
    }

    // The size buttons still size a long question; what does not fit stays in reach.
    void theSizeButtonsStillSizeALongQuestion()
    {
        StartedRun run(firstQuestionAs(QString(), longText(300, "word")));
        auto &form = run.ui();
        QVERIFY(testing::press(form.StartNext));
        drawn(run.window);
        QScrollBar *bar = scrollOf(form.Text3);
        const int atFirst = bar->maximum();
        QVERIFY(atFirst > 0);
        QVERIFY(testing::press(form.QuestionFluidSmaller));
        QVERIFY(testing::press(form.QuestionFluidSmaller));
        QCOMPARE(form.Text3->fontSize(), 14.0);
        QVERIFY(bar->maximum() < atFirst);
        for (int k = 0; k < 6; ++k)
            QVERIFY(testing::press(form.QuestionFluidBigger));
        QVERIFY(bar->maximum() > atFirst);
        QVERIFY(bar->isVisible());
    }

    // A choice longer than its box shows from its start; on its option, PageDown scrolls it.
    void aLongChoiceReadsWholeFromItsOption()
    {
        const QString choice = longText(900);
        StartedRun run(answerRenamed(QStringLiteral("Montgomery"), choice));
        auto &form = run.ui();
        QVERIFY(testing::press(form.StartNext));
        drawn(run.window);
        const QList<ui::TextBox *> boxes = run.window->Text2();
        int k = 0;
        while (k < 4 && boxes[k]->text() != choice)
            ++k;
        QVERIFY(k < 4);
        QScrollBar *bar = scrollOf(boxes[k]);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QRadioButton *option = run.window->Option1().at(k);
        option->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QCOMPARE(QApplication::focusWidget(), option);
        // A choice that fits leaves the keys to the question.
        QRadioButton *other = run.window->Option1().at((k + 1) % 4);
        other->setFocus(Qt::TabFocusReason);
        const int before = bar->value();
        pressKey(Qt::Key_PageUp);
        QCOMPARE(bar->value(), before);
    }

    // Review shows the recorded question whole, from its start, in the same row.
    void reviewShowsTheWholeQuestion()
    {
        const QString fluid = longText(1200, "word");
        QList<LoadedQuestion> questions = firstQuestionAs(QString(), fluid);
        StartedRun run(questions);
        QStringList picks;
        for (const LoadedQuestion &question : questions)
            picks << question.answer;
        QVERIFY(run.answerAll(picks));
        auto &form = run.ui();
        QVERIFY(testing::press(form.Forward)); // from the last question to the first
        drawn(run.window);
        QCOMPARE(form.Text3->text(), fluid);
        QCOMPARE(form.Text3->document()->toPlainText(), fluid);
        QCOMPARE(form.Text3->geometry(), QRect(128, 136, 625, 59));
        QCOMPARE(scrollOf(form.Text3)->value(), 0);
        QVERIFY(scrollOf(form.Text3)->isVisible());
    }
};

QTEST_MAIN(LongTextsTest)
#include "tst_longtexts.moc"

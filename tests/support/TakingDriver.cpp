#include "support/TakingDriver.h"

#include "app/QuorvinWindow.h"
#include "results/ResumableRun.h"
#include "support/Named.h"
#include "ui/TextBox.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace quorvin::testing {

bool press(QAbstractButton *button)
{
    if (!button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool answerWith(app::QuorvinWindow &window, const QString &text)
{
    const auto choices = window.Text2();
    for (int k = 0; k < choices.size(); ++k) {
        if (choices[k]->text() == text)
            return press(window.Option1()[k]) && press(named<QPushButton>(&window, "SelectDone"));
    }
    return false;
}

bool answerAll(app::QuorvinWindow &window, const QStringList &picks)
{
    auto *startNext = named<QPushButton>(&window, "StartNext");
    if (!press(startNext))
        return false;
    for (qsizetype p = 0; p < picks.size(); ++p) {
        if (p > 0 && !press(startNext))
            return false;
        if (!answerWith(window, picks.at(p)))
            return false;
    }
    return true;
}

StartedRun::StartedRun(const QList<LoadedQuestion> &questions, const QString &name,
                       const QStringList &randomOrder, const QString &testName)
{
    fixture.start();
    window = fixture.mainWindow();
    if (!randomOrder.isEmpty())
        named<QRadioButton>(window, "Option6")->click();
    QTest::keyClicks(named<ui::LineBox>(window, "Text1"), name);
    loadQuestions(fixture, testName, questions, randomOrder);
}

StartedRun::StartedRun(Resumed, const QList<LoadedQuestion> &questions, const QString &name)
{
    fixture.start();
    window = fixture.mainWindow();
    results::ResumableRun record;
    record.testName = QStringLiteral("Capitals");
    for (const LoadedQuestion &question : questions) {
        results::ResumeQuestion row;
        row.question = {question.stationary, question.fluid, question.answer, {}, false};
        for (int k = 0; k < 4; ++k)
            row.choices[size_t(k)] = question.choices.value(k);
        record.questions << row;
    }
    window->resumeRun(record,
                      QStringLiteral("c:\\Test\\Tests\\Results\\Not Finished_Capitals.csv"));
    QTest::keyClicks(named<ui::LineBox>(window, "Text1"), name);
}

taking::RunState &StartedRun::state() const
{
    return window->state();
}

} // namespace quorvin::testing

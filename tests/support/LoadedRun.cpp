#include "support/LoadedRun.h"

#include "app/QuorvinWindow.h"
#include "ui/TextBox.h"

#include <QCheckBox>
#include <QLabel>

namespace quorvin::testing {

void putLoadedRun(app::QuorvinWindow &window, const QString &testName,
                  const QList<LoadedQuestion> &questions, const QStringList &order)
{
    auto &run = window.state();
    const int count = static_cast<int>(questions.size());
    for (int slot = 0; slot < count; ++slot) {
        const LoadedQuestion &question = questions.at(slot);
        run.Data1.set(slot, QString::number(slot + 1));
        run.Data2.set(slot, question.stationary);
        run.Data3.set(slot, question.fluid);
        run.Data4.set(slot, question.answer);
        for (int position = 1; position <= 4; ++position)
            run.selectionPosition(position).set(slot, question.choices.value(position - 1));
        run.random.set(slot, order.isEmpty() ? QString::number(slot + 1) : order.at(slot));
    }
    run.FirstIndex = 0;
    run.LastIndex = count - 1;
    run.CurrentIndex = 0;

    // Controls are found by name: the generated form is not visible from here.
    auto control = [&window](const char *name) {
        return window.findChild<QWidget *>(QLatin1String(name));
    };
    for (const char *name : {"Label6", "Label7", "Label8", "Label16", "Label17", "Label18",
                             "Label19", "TotalQuestions", "Label20", "Dir1", "Dir2", "File1"})
        control(name)->hide();
    for (const char *name : {"Label13", "AnswersCorrect"})
        control(name)->show();
    window.findChild<QLabel *>(QStringLiteral("Label5"))->setText(testName);
    window.findChild<QLabel *>(QStringLiteral("QuestionNumber"))->setText(QStringLiteral("1"));
    window.findChild<QLabel *>(QStringLiteral("TotalNumber"))->setText(QString::number(count));
    control("Frame1")->setEnabled(true);
    for (const char *name : {"Label5", "Text4", "Text3"})
        control(name)->show();
    if (!window.findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked()) {
        for (const char *name : {"QuestionStationaryBigger", "QuestionStationarySmaller",
                                 "QuestionFluidBigger", "QuestionFluidSmaller"})
            control(name)->show();
    }
    for (const char *name : {"QuestionNumber", "TotalNumber", "of"})
        control(name)->show();
    run.testLoaded = true;
    window.findChild<ui::LineBox *>(QStringLiteral("Text1"))->setLocked(false);
    window.ReadyCheck();
}

QList<LoadedQuestion> capitalsQuestions()
{
    const QString stationary = QStringLiteral("The Capital of : ");
    return {
        {stationary, "Alabama", "Montgomery", {"Juneau", "Montgomery", "Phoenix", "Denver"}},
        {stationary, "Alaska", "Juneau", {"Sacramento", "Little Rock", "Juneau", "Montgomery"}},
        {stationary, "Arizona", "Phoenix", {"Phoenix", "Denver", "Juneau", "Sacramento"}},
        {stationary,
         "Arkansas",
         "Little Rock",
         {"Denver", "Sacramento", "Montgomery", "Little Rock"}},
        {stationary,
         "California",
         "Sacramento",
         {"Montgomery", "Sacramento", "Little Rock", "Phoenix"}},
        {stationary, "Colorado", "Denver", {"Juneau", "Phoenix", "Denver", "Little Rock"}},
    };
}

QList<double> loaderDraws(const QList<LoadedQuestion> &questions, const QStringList &order)
{
    const qsizetype count = questions.size();
    // A draw r picks slot Int(r * count); the middle of the slot's range is safe from rounding.
    auto slotDraw = [count](qsizetype slot) { return (slot + 0.5) / count; };
    QStringList answers;
    for (const LoadedQuestion &question : questions)
        answers << question.answer;

    QList<double> draws;
    for (qsizetype number = 1; number <= count; ++number) {
        const qsizetype position =
            order.isEmpty() ? number - 1 : order.indexOf(QString::number(number));
        draws << slotDraw(position);
    }
    for (const LoadedQuestion &question : questions) {
        const qsizetype own = question.choices.indexOf(question.answer);
        draws << (own + 0.5) / 4; // the place of the own answer: Int(4r + 1) - 1
        for (qsizetype place = 0; place < 4; ++place) {
            if (place != own)
                draws << slotDraw(answers.indexOf(question.choices.at(place)));
        }
    }
    return draws;
}

} // namespace quorvin::testing

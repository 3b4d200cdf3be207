#include "support/LoadedRun.h"
#include "testfiles/TestFileWriting.h"

#include "app/QuorvinWindow.h"
#include "platform/FolderTree.h"
#include "support/ProgramFixture.h"

#include <QSet>
#include <QTest>

#include <algorithm>

namespace quorvin::testing {

LoadScript loadScript(const QString &testName, const QList<LoadedQuestion> &questions,
                      const QStringList &order)
{
    const qsizetype count = questions.size();
    // A draw r picks slot Int(r * count); the middle of the slot's range is safe from rounding.
    auto slotDraw = [count](qsizetype slot) { return (slot + 0.5) / count; };
    QStringList answers;
    QSet<QString> distinctAnswers;
    for (const LoadedQuestion &question : questions) {
        answers << question.answer;
        if (!question.answer.isEmpty())
            distinctAnswers.insert(question.answer);
    }

    LoadScript script;
    script.test.name = testName;
    for (qsizetype number = 1; number <= count; ++number) {
        const qsizetype position =
            order.isEmpty() ? number - 1 : order.indexOf(QString::number(number));
        script.draws << slotDraw(position);
    }
    for (const LoadedQuestion &question : questions) {
        testfiles::TestQuestion row{question.stationary, question.fluid, question.answer, {}};
        const qsizetype own = qMax<qsizetype>(0, question.choices.indexOf(question.answer));
        script.draws << (own + 0.5) / 4; // the own answer's place: the draw times 4, rounded down

        // The other choices in the order the drawing fills their positions.
        QStringList others;
        for (qsizetype place = 0; place < 4; ++place) {
            if (place != own && !question.choices.value(place).isEmpty())
                others << question.choices.at(place);
        }
        // From the test's answers the drawing takes as many different ones as it can, up to
        // three, none of them the question's own.
        QSet<QString> drawable = distinctAnswers;
        drawable.remove(question.answer);
        const bool fromAnswers =
            QSet<QString>(others.cbegin(), others.cend()).size() == others.size() &&
            std::all_of(others.cbegin(), others.cend(),
                        [&](const QString &text) { return drawable.contains(text); }) &&
            others.size() == qMin<qsizetype>(3, drawable.size());
        if (fromAnswers) {
            for (const QString &text : std::as_const(others))
                script.draws << slotDraw(answers.indexOf(text));
        } else {
            // Given in fill order, each is the first of those still to place.
            row.wrongAnswers = others;
            for (qsizetype left = others.size(); left > 0; --left)
                script.draws << 0.5 / double(left);
        }
        script.test.questions << row;
    }
    return script;
}

QString loadedTestPath()
{
    return platform::FolderTree::testsFolder() + QStringLiteral("\\Loaded.csv");
}

void loadQuestions(ProgramFixture &fixture, const QString &testName,
                   const QList<LoadedQuestion> &questions, const QStringList &order,
                   const testfiles::ExamSettings &exam)
{
    LoadScript script = loadScript(testName, questions, order);
    script.test.exam = exam;
    fixture.writeFile(loadedTestPath(), testfiles::testContentBytes(script.test));
    fixture.doubles.random->script(script.draws);
    app::QuorvinWindow *window = fixture.mainWindow();
    window->LoadTest(loadedTestPath());

    taking::RunState &run = window->state();
    QVERIFY2(run.testLoaded, "the loader did not take the test");
    QVERIFY2(fixture.doubles.random->scriptUsedUp(), "the load drew less than scripted");
    QCOMPARE(run.LastIndex, int(questions.size()) - 1);
    for (int slot = 0; slot < questions.size(); ++slot) {
        const LoadedQuestion &question = questions.at(slot);
        QCOMPARE(run.Data2.at(slot), question.stationary);
        QCOMPARE(run.Data3.at(slot), question.fluid);
        QCOMPARE(run.Data4.at(slot), question.answer);
        QStringList drawn;
        for (int position = 1; position <= 4; ++position)
            drawn << run.selectionPosition(position).at(slot);
        QVERIFY2(drawn == question.choices,
                 qPrintable(QStringLiteral("question %1 drew %2 instead of %3")
                                .arg(slot + 1)
                                .arg(drawn.join(u'|'), question.choices.join(u'|'))));
        QCOMPARE(run.random.at(slot), order.isEmpty() ? QString::number(slot + 1) : order.at(slot));
    }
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

QStringList capitalsAnswers()
{
    QStringList answers;
    for (const LoadedQuestion &question : capitalsQuestions())
        answers << question.answer;
    return answers;
}

QList<double> loaderDraws(const QList<LoadedQuestion> &questions, const QStringList &order)
{
    return loadScript(QString(), questions, order).draws;
}

} // namespace quorvin::testing

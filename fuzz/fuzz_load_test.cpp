// The loader's reading of a picked file into the run columns, then the question numbers, the
// random order of asking and the choices of every question, as a load makes them.
// Properties: no crash, hang or leak; the same run columns however the bytes arrive; at most
// 498 questions; the order of asking is a permutation; every question's choices hold its own
// answer and otherwise only different, non-empty answers of the same test.
#include "support/FuzzInput.h"
#include "taking/QuestionOrder.h"
#include "taking/RunChoices.h"
#include "taking/TestReading.h"

#include <QSet>

using namespace quorvin;
using taking::RunState;
using taking::TestRead;

namespace {

struct Loaded
{
    TestRead read;
    RunState state;
};

Loaded readInto(QIODevice &device)
{
    Loaded loaded;
    loaded.read = taking::readTest(loaded.state, device);
    return loaded;
}

bool sameReading(const Loaded &a, const Loaded &b)
{
    const RunState &x = a.state;
    const RunState &y = b.state;
    return a.read.outcome == b.read.outcome && a.read.testName == b.read.testName &&
           x.Data1.values() == y.Data1.values() && x.Data2.values() == y.Data2.values() &&
           x.Data3.values() == y.Data3.values() && x.Data4.values() == y.Data4.values() &&
           (a.read.outcome != TestRead::Outcome::Read ||
            (x.FirstIndex == y.FirstIndex && x.LastIndex == y.LastIndex));
}

void checkOrder(const RunState &state)
{
    QSet<QString> numbers;
    for (int slot = 0; slot <= state.LastIndex; ++slot) {
        if (state.Data1.at(slot) != QString::number(slot + 1))
            fuzzing::fail("a question is not numbered by its place");
        bool isNumber = false;
        const int number = state.random.at(slot).toInt(&isNumber);
        if (!isNumber || number < 1 || number > state.LastIndex + 1)
            fuzzing::fail("the order of asking holds something other than a question number");
        numbers.insert(state.random.at(slot));
    }
    if (numbers.size() != state.LastIndex + 1)
        fuzzing::fail("the order of asking is not a permutation");
}

void checkChoices(RunState &state)
{
    QSet<QString> answers;
    for (int slot = 0; slot <= state.LastIndex; ++slot) {
        if (!state.Data4.at(slot).isEmpty())
            answers.insert(state.Data4.at(slot));
    }
    for (int slot = 0; slot <= state.LastIndex; ++slot) {
        const QString own = state.Data4.at(slot);
        int ownCount = 0;
        QSet<QString> others;
        for (int position = 1; position <= 4; ++position) {
            const QString choice = state.selectionPosition(position).at(slot);
            if (choice == own) {
                ++ownCount;
                continue;
            }
            if (choice.isEmpty())
                continue;
            if (!answers.contains(choice))
                fuzzing::fail("a choice is no answer of the test");
            if (others.contains(choice))
                fuzzing::fail("a choice stands twice among one question's choices");
            others.insert(choice);
        }
        if (ownCount < 1 || (!own.isEmpty() && ownCount != 1))
            fuzzing::fail("a question's own answer is not among its choices exactly once");
        const qsizetype available = answers.size() - (own.isEmpty() ? 0 : 1);
        if (others.size() != std::min<qsizetype>(3, available))
            fuzzing::fail("a question has fewer other answers than the test can give");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::fileBytes(data, size);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    Loaded loaded = readInto(file);
    fuzzing::TrickleBuffer trickle(bytes, fuzzing::trickleSeed(bytes));
    trickle.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!sameReading(loaded, readInto(trickle)))
        fuzzing::fail("the same bytes loaded as two different tests");

    RunState &state = loaded.state;
    if (loaded.read.outcome != TestRead::Outcome::Read) {
        if (state.Data1.size() + state.Data2.size() + state.Data3.size() + state.Data4.size() > 0)
            fuzzing::fail("a file that is no complete test left questions behind");
        return 0;
    }
    if (state.FirstIndex != 0 || state.LastIndex > taking::MostQuestionsTaken - 1)
        fuzzing::fail("a loaded test has more than 498 questions");
    if (state.LastIndex < 5)
        return 0; // the program ends here

    fuzzing::SeededRandom random(quint64(qHash(bytes)));
    taking::numberQuestions(state);
    taking::drawQuestionOrder(state, random);
    taking::drawChoices(state, random);
    checkOrder(state);
    checkChoices(state);
    return 0;
}

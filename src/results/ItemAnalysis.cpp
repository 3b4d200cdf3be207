#include "results/ItemAnalysis.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quorvin::results {
namespace {

// Sample (n - 1) figures of paired values.
double mean(const QList<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double covariance(const QList<double> &a, const QList<double> &b)
{
    const double meanA = mean(a);
    const double meanB = mean(b);
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += (a.at(i) - meanA) * (b.at(i) - meanB);
    return sum / double(a.size() - 1);
}

double variance(const QList<double> &values)
{
    return covariance(values, values);
}

// Sums of values that are whole numbers or their means come out exactly, but a variance of
// values all alike may still be a hair off zero: below this it is zero.
bool isZero(double value)
{
    return std::abs(value) < 1e-12;
}

// An item as the work below knows it: its two texts and which of its asks in one attempt it
// is (0 for the first). The texts are views into the records and the test's questions, which
// outlive the work, so a row costs no copy.
struct ItemKey
{
    QStringView stationary;
    QStringView question;
    int occurrence = 0;
    bool operator==(const ItemKey &other) const = default;
};

size_t qHash(const ItemKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.stationary, key.question, key.occurrence);
}

struct ChoiceCount
{
    int shown = 0;
    int chosen = 0;
};

struct ItemWork
{
    QStringView stationary;
    QStringView question;
    QStringView correctAnswer;
    int testRow = -1;
    int firstSeen = 0;         // the order the item first appeared in
    QList<qsizetype> attempts; // indexes into the attempts
    QList<double> x;           // 1 right, 0 otherwise, per attempt above
    QHash<QStringView, ChoiceCount> choices;
    QList<QStringView> choiceOrder; // texts in the order first met, for a stable result
};

ChoiceCount &countOf(ItemWork &item, QStringView choice)
{
    auto found = item.choices.find(choice);
    if (found == item.choices.end()) {
        item.choiceOrder << choice;
        found = item.choices.insert(choice, {});
    }
    return *found;
}

void addRow(ItemWork &item, const RecordedRows &rows, qsizetype row, qsizetype attempt,
            QStringView noAnswer)
{
    item.attempts << attempt;
    item.x << (rows.isCorrect(row) ? 1.0 : 0.0);
    item.correctAnswer = rows.field(row, CorrectAnswerColumn); // the newest row's stays
    // A text shown twice among the four choices was shown once.
    std::array<QStringView, 4> shown;
    int distinct = 0;
    for (int column = Choice1Column; column <= Choice4Column; ++column) {
        const QStringView choice = rows.field(row, column);
        if (std::find(shown.begin(), shown.begin() + distinct, choice) != shown.begin() + distinct)
            continue;
        shown[size_t(distinct++)] = choice;
        ++countOf(item, choice).shown;
    }
    const QStringView chosen = rows.field(row, AnswerChosenColumn);
    ++countOf(item, chosen.isEmpty() ? noAnswer : chosen).chosen;
}

std::optional<double> percentOf(int part, int whole)
{
    if (whole <= 0)
        return std::nullopt;
    return 100.0 * part / whole;
}

QList<ChoiceFigures> choiceFigures(const ItemWork &item)
{
    QList<ChoiceFigures> figures;
    const int attempts = int(item.attempts.size());
    bool rightListed = false;
    for (const QStringView choice : item.choiceOrder) {
        const ChoiceCount count = item.choices.value(choice);
        const bool right = choice == item.correctAnswer;
        rightListed = rightListed || right;
        figures.append({choice.toString(), right, count.shown, count.chosen,
                        percentOf(count.chosen, attempts), percentOf(count.chosen, count.shown)});
    }
    // The right answer is listed even when no attempt showed it (a key changed since).
    if (!rightListed)
        figures.append(
            {item.correctAnswer.toString(), true, 0, 0, percentOf(0, attempts), std::nullopt});
    std::stable_sort(figures.begin(), figures.end(),
                     [](const ChoiceFigures &a, const ChoiceFigures &b) {
                         if (a.right != b.right)
                             return a.right;
                         if (a.chosen != b.chosen)
                             return a.chosen > b.chosen;
                         if (a.shown != b.shown)
                             return a.shown > b.shown;
                         return a.choice < b.choice;
                     });
    return figures;
}

ItemFigures itemFigures(const ItemWork &item, const QList<double> &totals)
{
    ItemFigures figures;
    figures.stationary = item.stationary.toString();
    figures.question = item.question.toString();
    figures.correctAnswer = item.correctAnswer.toString();
    figures.testRow = item.testRow;
    figures.attempts = int(item.attempts.size());
    figures.facility = 100.0 * mean(item.x);
    figures.choices = choiceFigures(item);
    if (figures.attempts < 2)
        return figures;

    // R: the attempt's score on the rest of the test.
    QList<double> rest;
    rest.reserve(item.x.size());
    for (qsizetype i = 0; i < item.x.size(); ++i)
        rest << totals.at(item.attempts.at(i)) - item.x.at(i);
    const double varianceX = variance(item.x);
    const double varianceR = variance(rest);
    const double covarianceXR = covariance(item.x, rest);
    figures.standardDeviation = 100.0 * std::sqrt(std::max(varianceX, 0.0));
    if (!isZero(varianceX) && !isZero(varianceR))
        figures.discrimination = 100.0 * covarianceXR / std::sqrt(varianceX * varianceR);
    QList<double> sortedX = item.x;
    QList<double> sortedRest = rest;
    std::sort(sortedX.begin(), sortedX.end());
    std::sort(sortedRest.begin(), sortedRest.end());
    const double largest = covariance(sortedX, sortedRest);
    if (!isZero(largest))
        figures.efficiency = 100.0 * covarianceXR / largest;
    figures.flagged = (figures.discrimination && *figures.discrimination < 0) ||
                      (figures.efficiency && *figures.efficiency < LowestEfficiency);
    return figures;
}

TestFigures testFigures(const QString &testName, const QList<double> &totals,
                        const QList<double> &scores, const QList<ItemWork> &items)
{
    TestFigures figures;
    figures.test = testName;
    figures.attempts = int(scores.size());
    if (scores.isEmpty())
        return figures;
    figures.mean = mean(scores);
    QList<double> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    figures.median =
        sorted.size() % 2 ? sorted.at(middle) : (sorted.at(middle - 1) + sorted.at(middle)) / 2;
    if (scores.size() < 2)
        return figures;
    figures.standardDeviation = std::sqrt(std::max(variance(scores), 0.0));

    // Cronbach's alpha needs every attempt to hold every item.
    const qsizetype p = items.size();
    const bool sameItems = std::all_of(items.begin(), items.end(), [&](const ItemWork &item) {
        return item.attempts.size() == scores.size();
    });
    const double varianceT = variance(totals);
    if (!sameItems || p < 2 || isZero(varianceT))
        return figures;
    double itemVariances = 0;
    for (const ItemWork &item : items)
        itemVariances += variance(item.x);
    const double alpha = 100.0 * double(p) / double(p - 1) * (1 - itemVariances / varianceT);
    figures.internalConsistency = alpha;
    if (alpha < 100) {
        figures.errorRatio = 100.0 * std::sqrt(1 - alpha / 100);
        figures.standardError = *figures.errorRatio / 100 * *figures.standardDeviation;
    }
    return figures;
}

} // namespace

constexpr char NoAnswerChoice[] = QT_TRANSLATE_NOOP("quorvin::results", "(no answer)");

QString noAnswerChoice()
{
    return QString::fromLatin1(NoAnswerChoice);
}

QString shownChoice(const QString &choice)
{
    return choice == noAnswerChoice()
               ? QCoreApplication::translate("quorvin::results", NoAnswerChoice)
               : choice;
}

QList<const StoredRecord *> countedAttempts(const QList<const StoredRecord *> &records,
                                            const QString &testName, bool allAttempts,
                                            const StampReader &stamps)
{
    struct Candidate
    {
        const StoredRecord *record;
        std::optional<QDateTime> stamp;
        qsizetype position;
    };
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const StoredRecord *record = records.at(i);
        if (!record->finished || record->testName != testName ||
            record->student == QLatin1String(SelfTestStudent))
            continue;
        // The reader reads the date-time text in the fixed order of forms; a record made
        // otherwise has it read here the same way.
        candidates.append({record,
                           record->stamp.isValid() ? std::optional<QDateTime>(record->stamp)
                                                   : stamps.read(record->stampText),
                           i});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.stamp.has_value() != b.stamp.has_value())
            return a.stamp.has_value();
        if (a.stamp && *a.stamp != *b.stamp)
            return *a.stamp < *b.stamp;
        if (a.record->file != b.record->file)
            return a.record->file < b.record->file;
        return a.position < b.position;
    });
    QList<const StoredRecord *> counted;
    QSet<QString> students;
    for (const Candidate &candidate : candidates) {
        if (!allAttempts) {
            if (students.contains(candidate.record->student))
                continue;
            students.insert(candidate.record->student);
        }
        counted << candidate.record;
    }
    return counted;
}

ItemAnalysis analyseItems(const QString &testName, const QList<const StoredRecord *> &attempts,
                          const QList<QuestionText> &testOrder)
{
    const QString noAnswer = noAnswerChoice();
    QList<ItemWork> items;
    // Each question text and its items, one for each time it is asked in one attempt (or
    // stands in the test). One look-up a row finds both.
    struct Question
    {
        QList<qsizetype> items;
        qsizetype attempt = -1; // the attempt `asked` counts for
        int asked = 0;
    };
    QList<Question> questions;
    QHash<ItemKey, qsizetype> questionIndex;
    const auto questionOf = [&](QStringView stationary, QStringView question) -> Question & {
        auto found = questionIndex.constFind({stationary, question, 0});
        if (found == questionIndex.cend()) {
            found = questionIndex.insert({stationary, question, 0}, questions.size());
            questions.append(Question());
        }
        return questions[*found];
    };
    const auto newItem = [&](Question &question, QStringView stationary, QStringView text) {
        ItemWork item;
        item.stationary = stationary;
        item.question = text;
        item.attempts.reserve(attempts.size());
        item.x.reserve(attempts.size());
        question.items << items.size();
        items.append(std::move(item));
        return items.size() - 1;
    };
    // The test's questions come first, in its order; a question twice in it is two items.
    for (qsizetype row = 0; row < testOrder.size(); ++row) {
        const QuestionText &text = testOrder.at(row);
        const qsizetype index =
            newItem(questionOf(text.stationary, text.question), text.stationary, text.question);
        items[index].testRow = int(row);
    }

    QList<double> totals;
    QList<double> scores;
    totals.reserve(attempts.size());
    scores.reserve(attempts.size());
    int seen = 0;
    for (qsizetype attempt = 0; attempt < attempts.size(); ++attempt) {
        const RecordedRows &rows = attempts.at(attempt)->rows;
        int correct = 0;
        for (qsizetype row = 0; row < rows.count(); ++row) {
            correct += rows.isCorrect(row) ? 1 : 0;
            if (!rows.isReadable(row))
                continue; // counts in the total, but is no item's
            const QStringView stationary = rows.field(row, StationaryColumn);
            const QStringView text = rows.field(row, QuestionColumn);
            Question &question = questionOf(stationary, text);
            if (question.attempt != attempt) {
                question.attempt = attempt;
                question.asked = 0;
            }
            const int occurrence = question.asked++;
            const qsizetype index = occurrence < question.items.size()
                                        ? question.items.at(occurrence)
                                        : newItem(question, stationary, text);
            ItemWork &item = items[index];
            if (item.attempts.isEmpty())
                item.firstSeen = seen++;
            addRow(item, rows, row, attempt, noAnswer);
        }
        totals << correct;
        scores << (rows.count() > 0 ? 100.0 * correct / double(rows.count()) : 0.0);
    }

    // Questions of the test that no attempt holds are no items.
    QList<ItemWork> held;
    QList<ItemWork> notInTest;
    for (ItemWork &item : items) {
        if (item.attempts.isEmpty())
            continue;
        (item.testRow >= 0 ? held : notInTest).append(std::move(item));
    }
    std::stable_sort(notInTest.begin(), notInTest.end(), [](const ItemWork &a, const ItemWork &b) {
        return a.firstSeen < b.firstSeen;
    });
    held.append(std::move(notInTest));

    ItemAnalysis analysis;
    analysis.test = testFigures(testName, totals, scores, held);
    analysis.items.reserve(held.size());
    for (const ItemWork &item : held) {
        ItemFigures figures = itemFigures(item, totals);
        figures.number = int(analysis.items.size()) + 1;
        analysis.items.append(std::move(figures));
    }
    return analysis;
}

} // namespace quorvin::results

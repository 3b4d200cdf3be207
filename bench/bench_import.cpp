#include "exchange/ImportedTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A GIFT bank of 10,000 questions (multiple choice in HTML with feedback and weights, true or
// false, short answer, with comments and categories between them), a kvtml file of 10,000
// entries (half with multiple-choice wrong answers) and a spreadsheet bank of 10,000 keyed
// rows, written once.
struct ImportFiles
{
    ImportFiles()
    {
        QByteArray gift;
        for (int i = 0; i < 10'000; ++i) {
            if (i % 1000 == 0)
                gift += "$CATEGORY: $course$/top/Part " + QByteArray::number(i / 1000) + "\n\n";
            const QByteArray n = QByteArray::number(i);
            gift += "// question " + n + "\n";
            switch (i % 3) {
            case 0:
                gift += "::Q" + n + "::[html]<p>What is <b>" + n +
                        "</b> &amp; its \\{neighbour\\}?</p> {\n"
                        "  =" +
                        n + " and " + QByteArray::number(i + 1) +
                        "#Right.\n"
                        "  ~%-50%" +
                        QByteArray::number(i + 2) +
                        "#No.\n"
                        "  ~" +
                        QByteArray::number(i + 3) +
                        "\n"
                        "  ~%25%" +
                        QByteArray::number(i + 4) + "\n}\n\n";
                break;
            case 1:
                gift += "Is " + n + " an even number?{" + (i % 2 == 0 ? "TRUE" : "FALSE") +
                        "#Look at the last digit.}\n\n";
                break;
            default:
                gift += "Write " + n + " in digits: {=" + n + " =%50%about " + n + "}.\n\n";
                break;
            }
        }
        giftPath = write("bank.gift", gift);

        QByteArray kvtml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<kvtml version=\"2.0\">\n<information><title>Words</title>"
                           "</information>\n<identifiers><identifier id=\"0\"><locale>en"
                           "</locale></identifier><identifier id=\"1\"><locale>fr</locale>"
                           "</identifier></identifiers>\n<entries>\n";
        for (int i = 0; i < 10'000; ++i) {
            const QByteArray n = QByteArray::number(i);
            kvtml += "<entry id=\"" + n + "\">\n  <translation id=\"0\"><text>word " + n +
                     " &amp; more</text></translation>\n  <translation id=\"1\"><text>mot " + n +
                     "</text>";
            if (i % 2 == 0)
                kvtml += "<multiplechoice><choice>mot " + QByteArray::number(i + 1) +
                         "</choice><choice>mot " + QByteArray::number(i + 2) +
                         "</choice></multiplechoice>";
            kvtml += "<grade fromid=\"0\"><currentgrade>1</currentgrade><count>2</count>"
                     "<errorcount>0</errorcount><date>2020-01-01T00:00:00</date></grade>"
                     "</translation>\n</entry>\n";
        }
        kvtml += "</entries>\n</kvtml>\n";
        kvtmlPath = write("words.kvtml", kvtml);

        // A spreadsheet bank: a header row and a key column, the header and the key found
        // from the rows, one quoted field with a line break in every tenth row.
        QByteArray bank = "Question,Answer 1,Answer 2,Answer 3,Answer 4,correct\n";
        for (int i = 0; i < 10'000; ++i) {
            const QByteArray n = QByteArray::number(i);
            bank += (i % 10 == 0 ? "\"What is " + n + ",\nreally?\"" : "What is " + n + "?") + "," +
                    n + " a," + n + " b," + n + " c," + n + " d," + QByteArray::number(i % 4 + 1) +
                    "\n";
        }
        bankPath = write("bank.csv", bank);
    }

    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        return path;
    }

    QTemporaryDir dir;
    QString giftPath;
    QString kvtmlPath;
    QString bankPath;
};

ImportFiles &files()
{
    static ImportFiles made;
    return made;
}

// The floor: the file's bytes read into memory.
void readBytes(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void import(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const auto test = quorvin::exchange::importQuestionsFromFile(path);
        if (test.questions.size() != 10'000)
            state.SkipWithError("not every question was imported");
        benchmark::DoNotOptimize(test.questions.constData());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_ReadGiftBytes(benchmark::State &state)
{
    readBytes(state, files().giftPath);
}
BENCHMARK(BM_ReadGiftBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportGift10000(benchmark::State &state)
{
    import(state, files().giftPath);
}
BENCHMARK(BM_ImportGift10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadKvtmlBytes(benchmark::State &state)
{
    readBytes(state, files().kvtmlPath);
}
BENCHMARK(BM_ReadKvtmlBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportKvtml10000(benchmark::State &state)
{
    import(state, files().kvtmlPath);
}
BENCHMARK(BM_ImportKvtml10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadKeyedBankBytes(benchmark::State &state)
{
    readBytes(state, files().bankPath);
}
BENCHMARK(BM_ReadKeyedBankBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportKeyedBank10000(benchmark::State &state)
{
    import(state, files().bankPath);
}
BENCHMARK(BM_ImportKeyedBank10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

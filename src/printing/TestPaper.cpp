#include "printing/TestPaper.h"

#include "exchange/ExportFormats.h"
#include "platform/RandomSource.h"
#include "drawing/ChoiceDrawing.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <random>

namespace quorvin::printing {
namespace {

// The paper's random source: a fixed sequence from its seed.
class SeededRandom : public platform::RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    void seedFromClock() override {}
    double next() override
    {
        // 53 random bits: uniform in [0, 1), the same on every platform.
        return double(m_engine() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 m_engine;
};

qsizetype drawBelow(platform::RandomSource &random, qsizetype count)
{
    return std::min<qsizetype>(count - 1, qsizetype(random.next() * double(count)));
}

// Lays text out down the pages of one painter.
class PageWriter
{
public:
    PageWriter(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter), m_device(device), m_width(device.width()), m_height(device.height())
    {
        m_body.setPointSizeF(11);
        m_heading = m_body;
        m_heading.setPointSizeF(16);
        m_heading.setBold(true);
        m_small = m_body;
        m_small.setPointSizeF(10);
        m_gap = QFontMetricsF(m_body, &device).height() * 0.6;
    }

    // Starts a new page unless the current one is still empty.
    void startPage()
    {
        if (m_started)
            m_device.newPage();
        m_started = true;
        m_y = 0;
    }

    qreal width() const { return m_width; }

    // The height a text takes when wrapped from x to the right margin.
    qreal heightOf(const QString &text, const QFont &font, qreal x) const
    {
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(x, 0, m_width - x, 1e9), Qt::TextWordWrap, text)
            .height();
    }

    // Makes room for a block of this height: a new page when it does not fit on this one.
    void keepTogether(qreal height)
    {
        if (m_y > 0 && m_y + height > m_height)
            startPage();
    }

    void write(const QString &text, const QFont &font, qreal x)
    {
        m_painter.setFont(font);
        const QRectF drawn =
            m_painter.boundingRect(QRectF(x, m_y, m_width - x, 1e9), Qt::TextWordWrap, text);
        m_painter.drawText(drawn, Qt::TextWordWrap, text);
        m_y += drawn.height();
    }

    // Writes one line at a place of its own, leaving the running place as it is.
    void writeAt(const QString &text, const QFont &font, qreal x, qreal y)
    {
        m_painter.setFont(font);
        m_painter.drawText(QPointF(x, y + QFontMetricsF(font, &m_device).ascent()), text);
    }

    void skip(qreal height) { m_y += height; }
    qreal gap() const { return m_gap; }
    qreal y() const { return m_y; }
    qreal height() const { return m_height; }

    const QFont &body() const { return m_body; }
    const QFont &heading() const { return m_heading; }
    const QFont &small() const { return m_small; }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    qreal m_width;
    qreal m_height;
    qreal m_y = 0;
    qreal m_gap = 0;
    bool m_started = false;
    QFont m_body;
    QFont m_heading;
    QFont m_small;
};

QString headingOf(const TestPaper &paper, const PaperVersion &version)
{
    return version.label.isEmpty()
               ? paper.testName
               : QStringLiteral("%1 \u2013 %2").arg(paper.testName, version.label);
}

void paintVersion(PageWriter &pages, const TestPaper &paper, const PaperVersion &version)
{
    pages.startPage();
    pages.write(headingOf(paper, version), pages.heading(), 0);
    pages.skip(pages.gap());
    pages.write(QStringLiteral("Name: ________________________________    Date: ________________"),
                pages.body(), 0);
    pages.skip(pages.gap() * 2);

    const qreal indent = pages.width() / 20;
    for (qsizetype n = 0; n < version.questions.size(); ++n) {
        const PaperQuestion &question = version.questions.at(n);
        const QString stem = QStringLiteral("%1. %2").arg(n + 1).arg(question.text);
        QStringList choices;
        for (int place = 0; place < 4; ++place)
            choices << choiceLetter(place) + QStringLiteral(". ") + question.choices[place];
        qreal height = pages.heightOf(stem, pages.body(), 0);
        for (const QString &choice : choices)
            height += pages.heightOf(choice, pages.body(), indent);
        // A question and its choices stand on one page.
        pages.keepTogether(height);
        pages.write(stem, pages.body(), 0);
        for (const QString &choice : choices)
            pages.write(choice, pages.body(), indent);
        pages.skip(pages.gap());
    }
}

void paintKey(PageWriter &pages, const TestPaper &paper, const PaperVersion &version)
{
    pages.startPage();
    pages.write(QStringLiteral("Answer key: %1").arg(headingOf(paper, version)), pages.heading(),
                0);
    pages.skip(pages.gap());
    // Five columns of "12. C", filled top to bottom.
    const int columns = 5;
    const qreal columnWidth = pages.width() / columns;
    const qreal lineHeight = pages.heightOf(QStringLiteral("0. A"), pages.body(), 0);
    const qreal top = pages.y();
    int column = 0;
    qreal y = top;
    for (qsizetype n = 0; n < version.questions.size(); ++n) {
        if (y + lineHeight > pages.height()) {
            y = top;
            if (++column == columns) {
                pages.startPage();
                column = 0;
            }
        }
        const QString entry =
            QStringLiteral("%1. %2").arg(n + 1).arg(choiceLetter(version.questions.at(n).correct));
        pages.writeAt(entry, pages.body(), column * columnWidth, y);
        y += lineHeight;
    }
}

} // namespace

QString choiceLetter(int place)
{
    return QString(QChar(char16_t(u'A' + place)));
}

TestPaper makeTestPaper(const testfiles::TestContent &test, const PaperOptions &options)
{
    TestPaper paper;
    paper.testName = test.name;
    paper.includeKey = options.includeKey;
    SeededRandom random(options.seed);
    QStringList answers;
    for (const testfiles::TestQuestion &question : test.questions)
        answers << question.answer;

    const int versions = std::clamp(options.versions, 1, MaxVersions);
    for (int v = 0; v < versions; ++v) {
        PaperVersion version;
        if (versions > 1)
            version.label = QStringLiteral("Version ") + choiceLetter(v);
        QList<qsizetype> order;
        for (qsizetype slot = 0; slot < test.questions.size(); ++slot)
            order << slot;
        if (v > 0) {
            for (qsizetype i = order.size() - 1; i > 0; --i)
                std::swap(order[i], order[drawBelow(random, i + 1)]);
        }
        for (const qsizetype slot : order) {
            const testfiles::TestQuestion &question = test.questions.at(slot);
            PaperQuestion printed;
            printed.text = exchange::questionText(question.stationary, question.fluid);
            printed.choices =
                drawing::drawQuestionChoices(slot, answers, question.wrongAnswers, random);
            printed.correct =
                int(std::find(printed.choices.begin(), printed.choices.end(), question.answer) -
                    printed.choices.begin());
            printed.correct = std::min(printed.correct, 3);
            version.questions << printed;
        }
        paper.versions << version;
    }
    return paper;
}

bool paintTestPaper(const TestPaper &paper, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter pages(painter, device);
    for (const PaperVersion &version : paper.versions)
        paintVersion(pages, paper, version);
    if (paper.includeKey) {
        for (const PaperVersion &version : paper.versions)
            paintKey(pages, paper, version);
    }
    return painter.end();
}

bool writeTestPaperPdf(const TestPaper &paper, const QString &hostPath, QString *errorText)
{
    QPdfWriter writer(hostPath);
    writer.setTitle(paper.testName);
    writer.setCreator(QStringLiteral("Quorvin"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!paintTestPaper(paper, writer) || !QFileInfo(hostPath).isFile()) {
        if (errorText)
            *errorText = QStringLiteral("could not write %1").arg(hostPath);
        return false;
    }
    return true;
}

} // namespace quorvin::printing

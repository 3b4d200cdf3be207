#include "printing/TestPaper.h"

#include "drawing/ChoiceDrawing.h"
#include "drawing/Draws.h"
#include "exchange/ExportFormats.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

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

// The questions one version asks, as places in the test. A test that draws n questions has n
// of them drawn for each version without repeats; version A asks its questions in the test's
// own order, every further version in an order of its own. A test that draws none (or more
// than it holds) has every question in each version, and its papers take no draw for version
// A, so a paper of it stays as it always was for its seed.
QList<qsizetype> versionOrder(const testfiles::TestContent &test, int version,
                              platform::RandomSource &random)
{
    const qsizetype count = test.questions.size();
    if (testfiles::isDraw(test.exam.questionsDrawn, count)) {
        // A draw, in an order of its own.
        QList<qsizetype> order = drawing::drawPlaces(random, count, test.exam.questionsDrawn);
        if (version == 0)
            std::sort(order.begin(), order.end());
        return order;
    }
    QList<qsizetype> order;
    for (qsizetype slot = 0; slot < count; ++slot)
        order << slot;
    if (version > 0) {
        for (qsizetype i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[drawBelow(random, i + 1)]);
    }
    return order;
}

// The margins of every paper, from the print preview and the command line alike: room for
// the grip of any printer.
const QMarginsF PaperMargins(15, 15, 15, 15);

// Lays text out down the pages of one painter, in parts (a version's questions, a version's
// key) that each start on a page of their own. A part's pages after its first carry a header:
// the part's name on the left and "Page n of m" on the right, counted within the part. A part
// is laid out twice: once to count its pages, without drawing, then drawn with that count.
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

    // Starts a part on a new page; `pages` is its page count, 0 while counting.
    void beginPart(const QString &header, int pages, bool drawing)
    {
        m_header = header;
        m_partPages = pages;
        m_drawing = drawing;
        m_page = 0;
        nextPage();
    }

    int pagesOfPart() const { return m_page; }

    void nextPage()
    {
        if (m_drawing) {
            if (m_deviceStarted)
                m_device.newPage();
            m_deviceStarted = true;
        }
        ++m_page;
        m_y = 0;
        if (m_page > 1)
            writeHeader();
        m_top = m_y;
    }

    qreal width() const { return m_width; }

    // The height a text takes when wrapped from x to the right margin.
    qreal heightOf(const QString &text, const QFont &font, qreal x) const
    {
        QTextLayout layout(text, font, &m_device);
        qreal height = 0;
        layOut(layout, x, [&height](const QTextLine &line) { height += line.height(); });
        return height;
    }

    // Makes room for a block of this height: a new page when it does not fit on this one
    // and the page already holds something. A block taller than a page goes on over pages.
    void keepTogether(qreal height)
    {
        if (m_y > m_top && m_y + height > m_height)
            nextPage();
    }

    // Writes a text wrapped from x to the right margin, line by line: a line that does not fit
    // on the page goes to the next.
    void write(const QString &text, const QFont &font, qreal x)
    {
        QTextLayout layout(text, font, &m_device);
        layOut(layout, x, [&](const QTextLine &line) {
            if (m_y > m_top && m_y + line.height() > m_height)
                nextPage();
            if (m_drawing)
                line.draw(&m_painter, QPointF(x, m_y - line.y()));
            m_y += line.height();
        });
    }

    // Writes one line at a place of its own, leaving the running place as it is.
    void writeAt(const QString &text, const QFont &font, qreal x, qreal y)
    {
        if (!m_drawing)
            return;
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
    template <typename Each> void layOut(QTextLayout &layout, qreal x, Each each) const
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_width - x);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i)
            each(layout.lineAt(i));
    }

    void writeHeader()
    {
        const QString number =
            QCoreApplication::translate("quorvin::printing::TestPaper", "Page %1 of %2")
                .arg(m_page)
                .arg(m_partPages);
        const QFontMetricsF metrics(m_small, &m_device);
        const qreal numberWidth = metrics.horizontalAdvance(number);
        if (m_drawing) {
            m_painter.setFont(m_small);
            const QString name = metrics.elidedText(m_header, Qt::ElideRight,
                                                    m_width - numberWidth - metrics.height());
            m_painter.drawText(QPointF(0, metrics.ascent()), name);
            m_painter.drawText(QPointF(m_width - numberWidth, metrics.ascent()), number);
        }
        m_y = metrics.height() + m_gap;
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    qreal m_width;
    qreal m_height;
    qreal m_y = 0;
    qreal m_top = 0; // where a page's body begins, below its header
    qreal m_gap = 0;
    bool m_drawing = false;
    bool m_deviceStarted = false;
    QString m_header;
    int m_page = 0;
    int m_partPages = 0;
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

QString keyHeadingOf(const TestPaper &paper, const PaperVersion &version)
{
    return QCoreApplication::translate("quorvin::printing::TestPaper", "Answer key: %1")
        .arg(headingOf(paper, version));
}

void layOutVersion(PageWriter &pages, const TestPaper &paper, const PaperVersion &version)
{
    pages.write(headingOf(paper, version), pages.heading(), 0);
    pages.skip(pages.gap());
    pages.write(QCoreApplication::translate(
                    "quorvin::printing::TestPaper",
                    "Name: ________________________________    Date: ________________"),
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
        // A question and its choices stand on one page, unless they alone need more.
        pages.keepTogether(height);
        pages.write(stem, pages.body(), 0);
        for (const QString &choice : choices)
            pages.write(choice, pages.body(), indent);
        pages.skip(pages.gap());
    }
}

void layOutKey(PageWriter &pages, const TestPaper &paper, const PaperVersion &version)
{
    pages.write(keyHeadingOf(paper, version), pages.heading(), 0);
    pages.skip(pages.gap());
    // Five columns of "12. C", filled top to bottom.
    const int columns = 5;
    const qreal columnWidth = pages.width() / columns;
    const qreal lineHeight = pages.heightOf(QStringLiteral("0. A"), pages.body(), 0);
    qreal top = pages.y();
    int column = 0;
    qreal y = top;
    for (qsizetype n = 0; n < version.questions.size(); ++n) {
        if (y + lineHeight > pages.height()) {
            y = top;
            if (++column == columns) {
                pages.nextPage();
                top = pages.y();
                y = top;
                column = 0;
            }
        }
        const QString entry =
            QStringLiteral("%1. %2").arg(n + 1).arg(choiceLetter(version.questions.at(n).correct));
        pages.writeAt(entry, pages.body(), column * columnWidth, y);
        y += lineHeight;
    }
}

// Lays a part out once to count its pages, then draws it with its page count.
template <typename LayOut> void paintPart(PageWriter &pages, const QString &header, LayOut layOut)
{
    pages.beginPart(header, 0, false);
    layOut();
    const int count = pages.pagesOfPart();
    pages.beginPart(header, count, true);
    layOut();
}

} // namespace

QString choiceLetter(int place)
{
    return QString(QChar(char16_t(u'A' + place)));
}

PaperQuestion paperQuestion(const testfiles::TestQuestion &question,
                            const std::array<QString, 4> &choices)
{
    PaperQuestion printed;
    printed.text = testfiles::questionText(question.stationary, question.fluid);
    printed.choices = choices;
    printed.correct =
        int(std::find(choices.begin(), choices.end(), question.answer) - choices.begin());
    printed.correct = std::min(printed.correct, 3);
    return printed;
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
    // The test's distinct answers are worked out once for every question of every version.
    const drawing::ChoiceDrawer drawer(answers);

    const int versions = std::clamp(options.versions, 1, MaxVersions);
    for (int v = 0; v < versions; ++v) {
        PaperVersion version;
        if (versions > 1)
            version.label =
                QCoreApplication::translate("quorvin::printing::TestPaper", "Version %1")
                    .arg(choiceLetter(v));
        for (const qsizetype slot : versionOrder(test, v, random)) {
            const testfiles::TestQuestion &question = test.questions.at(slot);
            version.questions << paperQuestion(question,
                                               drawer.draw(slot, question.wrongAnswers, random));
        }
        paper.versions << version;
    }
    return paper;
}

bool paintTestPaper(const TestPaper &paper, QPagedPaintDevice &device)
{
    device.setPageMargins(PaperMargins, QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter pages(painter, device);
    for (const PaperVersion &version : paper.versions) {
        paintPart(pages, headingOf(paper, version), [&] { layOutVersion(pages, paper, version); });
    }
    if (paper.includeKey) {
        for (const PaperVersion &version : paper.versions) {
            paintPart(pages, keyHeadingOf(paper, version),
                      [&] { layOutKey(pages, paper, version); });
        }
    }
    return painter.end();
}

bool writeTestPaperPdf(const TestPaper &paper, const QString &hostPath, QString *errorText)
{
    QPdfWriter writer(hostPath);
    writer.setTitle(paper.testName);
    writer.setCreator(QStringLiteral("Quorvin"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    if (!paintTestPaper(paper, writer) || !QFileInfo(hostPath).isFile()) {
        if (errorText)
            *errorText =
                QCoreApplication::translate("quorvin::printing::TestPaper", "could not write %1")
                    .arg(hostPath);
        return false;
    }
    return true;
}

} // namespace quorvin::printing

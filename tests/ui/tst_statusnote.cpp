// A window's status line: failures in red, confirmations in the ordinary text colour, one
// line that never grows, the whole note as tooltip and for assistive technology.
#include "ui/Announcer.h"
#include "ui/Colors.h"
#include "ui/StatusNote.h"

#include <QAccessible>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace quorvin;

namespace {

// What reached assistive technology: the object and text of each event.
struct Announcement
{
    QAccessible::Event type;
    QObject *object;
    QString name;
};
QList<Announcement> announced;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *read = event->accessibleInterface();
    announced << Announcement{event->type(), event->object(),
                              read ? read->text(QAccessible::Name) : QString()};
}

bool wasAnnounced(QAccessible::Event type, QObject *object, const QString &name)
{
    for (const Announcement &one : std::as_const(announced)) {
        if (one.type == type && one.object == object && one.name == name)
            return true;
    }
    return false;
}

// A window of a fixed width with the status line at its foot.
struct NoteWindow
{
    NoteWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(note);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        note->setFixedWidth(300);
        window.show();
    }
    QWidget window;
    ui::StatusNote *note = new ui::StatusNote(&window);
};

QString toolTipText(const QWidget *widget)
{
    QTextDocument document;
    document.setHtml(widget->toolTip());
    return document.toPlainText();
}

} // namespace

class StatusNoteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindsOfNote_data()
    {
        QTest::addColumn<bool>("failure");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("failure") << true << ui::ColorCode::Red;
        QTest::newRow("confirmation") << false << ui::ColorCode::WindowText;
    }

    // Names of files and tests are shown as they are, markup or not, long or short.
    void kindsOfNote()
    {
        QFETCH(bool, failure);
        QFETCH(quint32, colour);
        NoteWindow shown;
        ui::StatusNote *note = shown.note;
        QCOMPARE(note->objectName(), QStringLiteral("StatusNote"));
        const QSize before = shown.window.size();
        const QString message = QStringLiteral("Results saved: c:\\Test\\Tests\\Results\\") +
                                QStringLiteral("HTML <b> and <p> tags_") + QString(200, 'x') +
                                QStringLiteral("_Results.csv");
        if (failure)
            note->report(message);
        else
            note->confirm(message);
        QCOMPARE(ui::foreColor(note), colour);
        QCOMPARE(note->text(), message);
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QCOMPARE(toolTipText(note), message);
        // One line, cut with an ellipsis; the window keeps its size.
        QVERIFY(note->shownText().endsWith(QChar(0x2026)));
        QVERIFY(note->fontMetrics().horizontalAdvance(note->shownText()) <=
                note->contentsRect().width());
        QCoreApplication::processEvents();
        QCOMPARE(shown.window.size(), before);

        note->clearNote();
        QVERIFY(note->text().isEmpty());
        QVERIFY(note->toolTip().isEmpty());
        QCOMPARE(shown.window.size(), before);
    }

    // Assistive technology reads the whole note and hears of each new one; a failure is an
    // alert.
    void eachNoteIsAnnounced_data() { kindsOfNote_data(); }

    void eachNoteIsAnnounced()
    {
        QFETCH(bool, failure);
        NoteWindow shown;
        ui::StatusNote *note = shown.note;
        announced.clear();
        const ui::Announcer system = ui::announcer;
        ui::announcer = listen;
        const QString message =
            QStringLiteral("Results saved: c:\\Test\\Tests\\Results\\") + QString(300, 'x');
        if (failure)
            note->report(message);
        else
            note->confirm(message);
        ui::announcer = system;

        // The whole note, not the part the line shows.
        QVERIFY(wasAnnounced(QAccessible::NameChanged, note, message));
        QCOMPARE(wasAnnounced(QAccessible::Alert, note, message), failure);
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->role(), QAccessible::StaticText);
    }
};

QTEST_MAIN(StatusNoteTest)
#include "tst_statusnote.moc"

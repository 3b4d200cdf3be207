/*
 * Checks back colours by what is painted, not just by what is stored: a control is shown in a
 * window, grabbed as an image, and one pixel near its corner is compared. The window must be
 * exposed before the grab. Colour codes go in through setBackColor and come back through
 * backColor, while resolveColor turns a code into the QColor a pixel can be compared with.
 */
#include "ui/Colors.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace quorvin::ui;

// A back colour given to a control fills its background, where the user can see it.
class ColorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backColorFillsTheControl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("option button") << "option" << true;
        QTest::newRow("disabled option button") << "option" << false; // a confirmed pick
        QTest::newRow("check box") << "check" << true;
        QTest::newRow("label") << "label" << true;
    }

    void backColorFillsTheControl()
    {
        QFETCH(QString, kind);
        QFETCH(bool, enabled);
        QWidget window;
        // The window is the parent and deletes the control, so the test must not.
        QWidget *control = nullptr;
        if (kind == QLatin1String("option"))
            control = new QRadioButton(&window);
        else if (kind == QLatin1String("check"))
            control = new QCheckBox(&window);
        else
            control = new QLabel(&window);
        control->setGeometry(0, 0, 120, 40);
        control->setEnabled(enabled);
        setBackColor(control, ColorCode::Red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The far corner, away from any indicator or text.
        const QImage picture = control->grab().toImage();
        // Measured from the image's own size, so it holds on scaled screens too. At scale 1 the
        // 120 by 40 control gives pixel (118, 38).
        const QColor corner = picture.pixelColor(picture.width() - 2, picture.height() - 2);
        QCOMPARE(corner, QColor(255, 0, 0));
        QCOMPARE(backColor(control), ColorCode::Red);
    }

    // Colours given between two turns of the event loop show as the last one given.
    void theLastColourGivenShows_data()
    {
        QTest::addColumn<QList<quint32>>("given");
        QTest::newRow("one change") << QList<quint32>{ColorCode::Green};
        QTest::newRow("back and forth")
            << QList<quint32>{ColorCode::Green, ColorCode::Red, ColorCode::Black, ColorCode::Green};
        // Starts from red and ends on red, so a change left over from green or black would show.
        QTest::newRow("back to the colour shown")
            << QList<quint32>{ColorCode::Green, ColorCode::Black, ColorCode::Red};
    }

    void theLastColourGivenShows()
    {
        QFETCH(QList<quint32>, given);
        QWidget window;
        auto *label = new QLabel(&window);
        label->setGeometry(0, 0, 120, 40);
        setBackColor(label, ColorCode::Red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const quint32 code : given)
            setBackColor(label, code);
        // The stored code must be right at once, before the event loop has run; the painted colour
        // is compared only after processEvents.
        QCOMPARE(backColor(label), given.last());
        QCoreApplication::processEvents();
        const QImage picture = label->grab().toImage();
        QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2),
                 resolveColor(given.last()));
    }
};

QTEST_MAIN(ColorsTest)
#include "tst_colors.moc"

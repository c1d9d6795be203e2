/*
 * Checks that the main window fits the screen it opens on, in two ways. A table of screen sizes
 * goes through WindowFit::forScreen as plain arithmetic, with no window involved. Then a real
 * MainWindow is shown and its size, its minimum and the place of its controls are held against the
 * free area of the current screen.
 */
#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/mainwindow.h"
#include "ui/switch.h"
#include "ui/windowfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsTheFreeArea_data();
    void fitsTheFreeArea();
    void everyControlStartsOnScreen();
};

void TestScreenFit::initTestCase()
{
    // Runs once before the other slots, so the settings are already redirected when the window is
    // built.
    useTemporarySettings();
    QCoreApplication::setOrganizationDomain(u"org.nivola.Tarot"_s);
    setupApplicationFonts(*qApp);
}

void TestScreenFit::fitsTheFreeArea_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("desktop monitor") << QSize(1920, 1200) << QSize(1600, 1050) << QSize(900, 700);
    // The boundary row: 1616 − 16 = 1600 and 1098 − 48 = 1050, so the full size still fits
    // exactly.
    QTest::newRow("just enough") << QSize(1616, 1098) << QSize(1600, 1050) << QSize(900, 700);
    QTest::newRow("1080p less a panel")
        << QSize(1920, 1048) << QSize(1600, 1000) << QSize(900, 700);
    // The height left, 736 − 48 = 688, is below the usual minimum of 700, so the minimum shrinks
    // with the size; its width stays 900.
    QTest::newRow("1366 × 768 less a panel")
        << QSize(1366, 736) << QSize(1350, 688) << QSize(900, 688);
    QTest::newRow("1080p at 150 %, less a panel")
        << QSize(1280, 688) << QSize(1264, 640) << QSize(900, 640);
    // A default QSize is invalid (−1 × −1) and must leave both sizes uncut.
    QTest::newRow("unknown screen") << QSize() << QSize(1600, 1050) << QSize(900, 700);
}

void TestScreenFit::fitsTheFreeArea()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    const auto fit = WindowFit::forScreen(QSize(1600, 1050), QSize(900, 700), available);
    QCOMPARE(fit.size, size);
    QCOMPARE(fit.minimum, minimum);
}

// On the screen this runs on, the window takes its full size where that fits, and otherwise
// starts with every button and switch inside the screen's free area.
void TestScreenFit::everyControlStartsOnScreen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto available = window.screen()->availableGeometry();
    const auto room = available.size() - WindowFit::frameAllowance;
    if (room.width() >= 1600 && room.height() >= 1050) {
        QCOMPARE(window.size(), QSize(1600, 1050));
        QCOMPARE(window.minimumSize(), QSize(900, 700));
    } else {
        QVERIFY(window.width() <= room.width() && window.height() <= room.height());
        // A minimum larger than the room would force the window past the screen's edge.
        QVERIFY(window.minimumWidth() <= room.width() && window.minimumHeight() <= room.height());
    }
    // Wayland tells a window nothing of where it lies, so there only the window's own area
    // can be checked; elsewhere the controls must lie on the screen as well.
    const bool placed = QGuiApplication::platformName() != u"wayland"_s;
    const auto controls = window.findChildren<QAbstractButton *>();
    // Keeps the loop below from passing on an empty list; a button added to the window changes
    // this count.
    QCOMPARE(controls.size(), 7);
    for (auto *control : controls) {
        QVERIFY(control->isVisible());
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(control->objectName()));
        if (placed) {
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            // The position is mapped afresh on each retry, since the window may still be moved
            // after it is exposed; onScreen, taken before the wait, only feeds the message.
            QTRY_VERIFY2(
                available.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                qPrintable(control->objectName()
                    + u" lies at %1,%2 outside %3,%4 %5×%6"_s.arg(onScreen.x())
                          .arg(onScreen.y())
                          .arg(available.x())
                          .arg(available.y())
                          .arg(available.width())
                          .arg(available.height())));
        }
    }
}

// Supplies a main() with the QApplication that widgets need.
QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"

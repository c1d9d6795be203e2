// What does not change on screen is left alone: no fade for a card that keeps its opacity, no
// fresh idle card on every layout pass, no raise for a widget nothing covers, no scroll
// bar hidden and shown again while a page is replaced.

#include "testsupport.h"
#include "ui/appfonts.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/mainwindow.h"
#include "ui/scrollbarhold.h"
#include "ui/stacking.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A view is at full opacity, or at the dimmed one, with no fade under way.
bool steadyAt(const CardView *view, double opacity)
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect && qFuzzyCompare(effect->opacity(), opacity) && !view->isFading();
}

// Counts the paints of the widgets it watches.
class PaintCount : public QObject
{
public:
    int of(const QObject *widget) const { return counts.value(widget); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }

private:
    QHash<const QObject *, int> counts;
};

} // namespace

class TestSteadyScreen : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startIsPaintedOnce();
    void fadesOnlyWhatChanges();
    void idleCardLeftAloneByLayoutPasses();
    void raisedOnlyWhenCovered_data();
    void raisedOnlyWhenCovered();
    void scrollBarHeldWhileReplacingAPage_data();
    void scrollBarHeldWhileReplacingAPage();

private:
    void click(CardView *view)
    {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    }

    std::unique_ptr<MainWindow> window;
};

void TestSteadyScreen::initTestCase()
{
    useTemporarySettings();
    setupApplicationFonts(*qApp);
}

void TestSteadyScreen::init()
{
    window = std::make_unique<MainWindow>();
    window->resize(1600, 1050);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->views().at(0)->holdsCard());
}

void TestSteadyScreen::cleanup()
{
    window.reset();
}

// The window's first frame holds everything it shows at start, the idle card and its title
// with it: nothing on the table is painted a second time.
void TestSteadyScreen::startIsPaintedOnce()
{
    window = std::make_unique<MainWindow>();
    PaintCount paints;
    auto *felt = window->findChild<QWidget *>(u"felt"_s);
    auto *idle = window->views().at(0);
    QVERIFY(felt);
    for (QWidget *widget : { felt, static_cast<QWidget *>(idle->image()) })
        widget->installEventFilter(&paints);
    window->resize(1600, 1050);
    // A window manager's activation of the window repaints what looks different in an active
    // window: its decision, not the program's.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(300);
    QVERIFY(idle->isVisible());
    QCOMPARE(paints.of(felt), 1);
    QCOMPARE(paints.of(idle->image()), 1);
}

void TestSteadyScreen::fadesOnlyWhatChanges()
{
    const auto &views = window->views();
    window->deal(10);
    for (const auto *view : views)
        QVERIFY(steadyAt(view, 1.0));

    // Opening an entry fades the other cards, not the open one; closing it fades them back.
    click(views.at(2));
    for (int i = 0; i < views.size(); ++i)
        QCOMPARE(views.at(i)->isFading(), i != 2);
    QVERIFY(steadyAt(views.at(2), 1.0));
    QTRY_VERIFY(steadyAt(views.at(0), 0.28));
    click(views.at(2));
    QVERIFY(views.at(0)->isFading());
    QVERIFY(!views.at(2)->isFading());
    QTRY_VERIFY(steadyAt(views.at(0), 1.0));

    // Dealing again while nothing is dimmed leaves every new card as it is set.
    window->deal(3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(steadyAt(views.at(i), 1.0));
}

// Showing and resizing lay the empty table out again: the idle card stays the same
// card with the same opacity effect, while its picture follows a new size.
void TestSteadyScreen::idleCardLeftAloneByLayoutPasses()
{
    auto *idle = window->views().at(0);
    const QPointer<QGraphicsEffect> effect = idle->graphicsEffect();
    QVERIFY(effect);
    QTest::qWait(200);
    QCOMPARE(idle->graphicsEffect(), effect.data());
    // Whatever size its label had when the card was first set, the picture fits it now, in
    // device pixels.
    const auto fitted = [idle] {
        return QSize(683, 1200).scaled(
            idle->image()->size() * idle->devicePixelRatioF(), Qt::KeepAspectRatio);
    };
    QCOMPARE(idle->image()->pixmap().size(), fitted());
    const auto before = idle->image()->pixmap().size();
    window->resize(1100, 820);
    QTRY_VERIFY(idle->image()->pixmap().size() != before);
    QCOMPARE(idle->graphicsEffect(), effect.data());
    QCOMPARE(idle->image()->pixmap().size(), fitted());
    QVERIFY(idle->isVisible());
}

void TestSteadyScreen::raisedOnlyWhenCovered_data()
{
    QTest::addColumn<QRect>("above");
    QTest::addColumn<bool>("aboveShown");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("raised");
    QTest::newRow("overlapping sibling above") << QRect(50, 50, 100, 100) << true << false << true;
    QTest::newRow("hidden overlapping sibling above")
        << QRect(50, 50, 100, 100) << false << false << true;
    QTest::newRow("sibling above beside it") << QRect(200, 0, 50, 50) << true << false << false;
    QTest::newRow("edges touching") << QRect(100, 0, 50, 50) << true << false << false;
    // The felt's labels cast a shadow beyond their rectangle.
    QTest::newRow("sibling above in its shadow") << QRect(104, 0, 50, 50) << true << true << true;
}

void TestSteadyScreen::raisedOnlyWhenCovered()
{
    QFETCH(QRect, above);
    QFETCH(bool, aboveShown);
    QFETCH(bool, shadow);
    QFETCH(bool, raised);
    QWidget parent;
    auto *below = new QWidget(&parent);
    auto *widget = new QWidget(&parent);
    auto *sibling = new QWidget(&parent);
    below->setGeometry(0, 0, 300, 300);
    widget->setGeometry(0, 0, 100, 100);
    if (shadow) {
        auto *effect = new QGraphicsDropShadowEffect(widget);
        effect->setBlurRadius(6.0);
        effect->setOffset(0, 2);
        widget->setGraphicsEffect(effect);
    }
    sibling->setGeometry(above);
    sibling->setVisible(aboveShown);
    raiseIfCovered(widget);
    const auto order = parent.children();
    QCOMPARE(order.last() == widget, raised);
    // A sibling below it, however large, never calls for a raise.
    QCOMPARE(order.indexOf(below), 0);
}

void TestSteadyScreen::scrollBarHeldWhileReplacingAPage_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<Qt::ScrollBarPolicy>("policy");
    QTest::addColumn<bool>("shownInBetween");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("long page by long page") << 200 << 150 << Qt::ScrollBarAsNeeded << true << true;
    QTest::newRow("long page by short page") << 200 << 2 << Qt::ScrollBarAsNeeded << true << false;
    QTest::newRow("short page by long page") << 2 << 200 << Qt::ScrollBarAsNeeded << false << true;
    QTest::newRow("never shown") << 200 << 200 << Qt::ScrollBarAlwaysOff << false << false;
    // Long enough that the document lays itself out in steps, from timers.
    QTest::newRow("long page by a page laid out in steps")
        << 200 << 3000 << Qt::ScrollBarAsNeeded << true << true;
    QTest::newRow("short page by a page laid out in steps")
        << 2 << 3000 << Qt::ScrollBarAsNeeded << false << true;
}

// The bar that is showing stays while the page is replaced; afterwards the browser shows it
// as needed again, exactly as without the hold, and at once for the whole new page: its range
// is the finished page's, not an estimate waiting for the rest of the layout.
void TestSteadyScreen::scrollBarHeldWhileReplacingAPage()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(Qt::ScrollBarPolicy, policy);
    QFETCH(bool, shownInBetween);
    QFETCH(bool, shownAfter);
    const auto page = [](int lines) {
        return u"<p>line</p>"_s.repeated(lines);
    };
    QTextBrowser browser;
    browser.resize(300, 300);
    browser.setVerticalScrollBarPolicy(policy);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    browser.setHtml(page(before));
    {
        const ScrollBarHold hold(&browser);
        browser.document()->clear();
        QCOMPARE(browser.verticalScrollBar()->isVisible(), shownInBetween);
        browser.setHtml(page(after));
    }
    QCOMPARE(browser.verticalScrollBarPolicy(), policy);
    QCOMPARE(browser.verticalScrollBar()->isVisible(), shownAfter);
    const int pageHeight = browser.document()->documentLayout()->documentSize().toSize().height();
    QCOMPARE(browser.verticalScrollBar()->maximum(),
        std::max(0, pageHeight - browser.viewport()->height()));
}

QTEST_MAIN(TestSteadyScreen)
#include "tst_steadyscreen.moc"

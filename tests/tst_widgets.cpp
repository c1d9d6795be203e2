#include "deck/deck.h"
#include "testsupport.h"
#include "ui/cardpictures.h"
#include "ui/cardview.h"
#include "ui/feltview.h"
#include "ui/switch.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
// A major has neither suit nor rank, so those two fields stay empty.
const Card fool { u"00"_s, u"The Fool"_s, u"major"_s, {}, {}, u"major_arcana/00.webp"_s };

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

    // Owned as main owns it: made after the application object, gone before it.
    CardPictures pictures;

private slots:
    void cardCaption_data();
    void cardCaption();
    void cardClicks_data();
    void cardClicks();
    void clearedCardIgnoresClicks();
    void cardDimming();
    void fadedCardDrawsAsAFreshFade_data();
    void fadedCardDrawsAsAFreshFade();
    void cardRendersBeforeLayout();
    void placedHiddenCardRendersAtItsPlace();
    void longCaptionEndsInAnEllipsis_data();
    void longCaptionEndsInAnEllipsis();

    void switchGeometry();
    void switchColours_data();
    void switchColours();
    void switchClickSemantics();
    void switchIgnoresReleaseOutsideOrOtherButton();
    void switchSetFromCodeBeforeConnecting();

    void feltPaint();
    void feltSpecksAreSinglePoints_data();
    void feltSpecksAreSinglePoints();
    void feltShowsTheSameClothWholeOrInPart_data();
    void feltShowsTheSameClothWholeOrInPart();
};

void TestWidgets::cardCaption_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("upright") << false << u"The Fool"_s;
    QTest::newRow("reversed") << true << u"The Fool (R)"_s;
}

void TestWidgets::cardCaption()
{
    QFETCH(bool, reversed);
    QFETCH(QString, caption);
    CardView view;
    // A view starts hidden and setCard is what shows it. isHidden() reads the widget's own flag,
    // so it does not depend on a parent being on screen.
    QVERIFY(view.isHidden());
    view.setCard(fool, reversed, false);
    QCOMPARE(view.caption()->text(), caption);
    QVERIFY(!view.isHidden());
}

void TestWidgets::cardClicks_data()
{
    QTest::addColumn<bool>("giveCard");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("emitted");
    QTest::newRow("left on a card") << true << Qt::LeftButton << 1;
    QTest::newRow("right on a card") << true << Qt::RightButton << 0;
    QTest::newRow("middle on a card") << true << Qt::MiddleButton << 0;
    QTest::newRow("left on an empty view") << false << Qt::LeftButton << 0;
}

void TestWidgets::cardClicks()
{
    QFETCH(bool, giveCard);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, emitted);
    CardView view;
    view.resize(120, 230);
    if (giveCard)
        view.setCard(fool, true, false);
    view.show();
    QSignalSpy spy(&view, &CardView::clicked);
    // A press alone must emit the signal; no release follows.
    QTest::mousePress(&view, button, {}, QPoint(40, 40));
    QCOMPARE(spy.size(), emitted);
    if (emitted) {
        QCOMPARE(spy.first().at(0).value<Card>().id, u"00"_s);
        // The second argument carries the orientation given to setCard, which is reversed here.
        QCOMPARE(spy.first().at(1).toBool(), true);
    }
}

void TestWidgets::clearedCardIgnoresClicks()
{
    CardView view;
    view.resize(120, 230);
    view.setCard(fool, false, false);
    view.clearCard();
    QVERIFY(view.isHidden());
    // clearCard hides the view but leaves the last card readable, so a card with an id does not
    // mean that the view is holding one. The click below must be refused all the same.
    QCOMPARE(view.currentCard().id, u"00"_s);
    QSignalSpy spy(&view, &CardView::clicked);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(spy.size(), 0);
}

void TestWidgets::cardDimming()
{
    CardView view;
    view.setCard(fool, false, true);
    auto *dimmed = qobject_cast<QGraphicsOpacityEffect *>(view.graphicsEffect());
    QVERIFY(dimmed);
    QCOMPARE(dimmed->opacity(), 0.28);
    // The guarded pointer is needed because the next setCard deletes this effect: from then on
    // dimmed dangles, while old turns null and can still be asked. It must be null at once, as no
    // event loop runs here to carry out a deferred deletion.
    QPointer<QGraphicsOpacityEffect> old = dimmed;
    view.setCard(fool, false, false);
    auto *full = qobject_cast<QGraphicsOpacityEffect *>(view.graphicsEffect());
    QVERIFY(full);
    QCOMPARE(full->opacity(), 1.0);
    QVERIFY(old.isNull());
}

void TestWidgets::fadedCardDrawsAsAFreshFade_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("opacity only") << u"opacity"_s;
    QTest::newRow("moved") << u"move"_s;
    QTest::newRow("resized") << u"resize"_s;
    QTest::newRow("focus mark") << u"focus"_s;
}

// A faded view keeps its drawing while only the opacity changes; after any change of what it
// shows, the table must look as it does under a fade drawn from scratch.
void TestWidgets::fadedCardDrawsAsAFreshFade()
{
    QFETCH(QString, change);
    Deck::instance().load(QString());
    QWidget table;
    table.setAutoFillBackground(true);
    table.setPalette(QPalette(QColor(0x2E, 0x6B, 0x3A)));
    table.resize(360, 480);
    auto *view = new CardView(&table);
    view->place(QRect(20, 20, 120, 230));
    view->setCard(fool, false, true);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    QVERIFY(fade);
    // This grab also makes the fade draw the card once, so the later grab meets a drawing that may
    // have been kept.
    const auto before = table.grab().toImage();

    if (change == u"opacity"_s) {
        fade->setOpacity(0.6);
    } else if (change == u"move"_s) {
        view->place(QRect(60, 40, 120, 230));
    } else if (change == u"resize"_s) {
        view->place(QRect(20, 20, 150, 280));
    } else if (change == u"focus"_s) {
        QVERIFY(makeActiveWindow(&table));
        // The window hands its only focusable widget the focus, with no mark.
        view->clearFocus();
        // setFocus does nothing on a widget that already has the focus, so the focus had to be
        // given up first for the tab reason to reach the view.
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
    }
    const auto cached = table.grab().toImage();

    auto *fresh = new QGraphicsOpacityEffect(view);
    // The opacity has to be read before the next line, because setGraphicsEffect deletes the
    // effect it replaces and fade is invalid after it.
    fresh->setOpacity(fade->opacity());
    view->setGraphicsEffect(fresh);
    const auto reference = table.grab().toImage();
    QCOMPARE(cached, reference);
    // Guards against a change that had no visible result, for which the comparison above would
    // hold without proving anything.
    if (change != u"opacity"_s)
        QVERIFY(cached != before);
}

void TestWidgets::cardRendersBeforeLayout()
{
    Deck::instance().load(QString());
    QWidget table;
    auto *view = new CardView(&table);
    // Stands in for a label that no layout has sized yet.
    view->image()->setGeometry(0, 0, 9, 9);
    view->setCard(fool, false, false);
    // The label has no real size yet: the picture is made for 120 × 210.
    const auto ratio = view->devicePixelRatioF();
    // The picture keeps the 683 × 1200 shape inside the box. At ratio 1 the height decides: 210 ×
    // 683 / 1200 is 119.5, cut to 119, so the pixmap is 119 × 210.
    QCOMPARE(view->image()->pixmap().size(),
        QSize(683, 1200).scaled(QSize(120, 210) * ratio, Qt::KeepAspectRatio));
    view->setGeometry(0, 0, 200, 400);
    table.resize(300, 500);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Rendered again at the label's real size, filling it one way, in device pixels.
    const auto picture = view->image()->pixmap().size();
    const auto label = view->image()->size() * view->devicePixelRatioF();
    // One side must match the label and neither may exceed it. Together these tell a picture made
    // for the new size from the small first one and from one that is cropped.
    QVERIFY(picture.width() == label.width() || picture.height() == label.height());
    QVERIFY(picture.width() <= label.width() && picture.height() <= label.height());
}

void TestWidgets::placedHiddenCardRendersAtItsPlace()
{
    Deck::instance().load(QString());
    QWidget table;
    auto *view = new CardView(&table);
    view->place(QRect(10, 20, 184, 345));
    QVERIFY(view->isHidden());
    // place sizes the label inside at once, although the view is hidden and no layout has run: the
    // caption takes 22 of the 345 pixels and leaves 323. setCard can therefore draw at the final
    // size straight away.
    QCOMPARE(view->image()->size(), QSize(184, 323));
    view->setCard(fool, false, false);
    const auto drawn = view->image()->pixmap();
    QCOMPARE(drawn.size(),
        QSize(683, 1200).scaled(QSize(184, 323) * view->devicePixelRatioF(), Qt::KeepAspectRatio));
    table.resize(300, 500);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Shown at the size it was drawn for: the picture is the one set, not drawn again.
    QCOMPARE(view->geometry(), QRect(10, 20, 184, 345));
    // Equal sizes would not show whether the picture was drawn a second time. The cache key does,
    // as a newly drawn pixmap gets a key of its own.
    QCOMPARE(view->image()->pixmap().cacheKey(), drawn.cacheKey());
}

void TestWidgets::longCaptionEndsInAnEllipsis_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("elided");
    QTest::newRow("narrow card, reversed") << 75 << true << true;
    QTest::newRow("narrow card, upright") << 60 << false << true;
    QTest::newRow("wide card, reversed") << 200 << true << false;
}

// On the narrowest window a name is wider than its card. The label keeps the whole name, and
// what it draws stays inside it, ending in an ellipsis, instead of being cut at both edges.
void TestWidgets::longCaptionEndsInAnEllipsis()
{
    QFETCH(int, width);
    QFETCH(bool, reversed);
    QFETCH(bool, elided);
    Deck::instance().load(QString());
    QWidget table;
    table.setStyleSheet(u"background:#1B7A3A;"_s);
    auto *view = new CardView(&table);
    const Card knight { u"wands_knight"_s, u"Knight of Wands"_s, u"minor"_s, u"wands"_s,
        u"knight"_s, u"minor_arcana/wands/knight.webp"_s };
    view->setCard(knight, reversed, false);
    view->setGeometry(0, 0, width, 150);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    auto *caption = view->caption();
    const auto name = reversed ? u"Knight of Wands (R)"_s : u"Knight of Wands"_s;
    QCOMPARE(caption->text(), name);
    QCOMPARE(caption->fontMetrics().horizontalAdvance(caption->text()) > caption->width(), elided);
    // The name gives way to the ellipsis; a reversed card's mark never does.
    const auto shown = view->shownCaption();
    QCOMPARE(shown.contains(u'…'), elided);
    QCOMPARE(shown.endsWith(u" (R)"_s), reversed);
    QVERIFY(caption->fontMetrics().horizontalAdvance(shown) <= caption->contentsRect().width());
    const auto picture = caption->grab().toImage();
    const auto inkInColumn = [&picture](int x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) > 160)
                return true;
        }
        return false;
    };
    // White letters on the green table: none touches either edge.
    QVERIFY(!inkInColumn(0));
    QVERIFY(!inkInColumn(picture.width() - 1));
    int inked = 0;
    for (int x = 0; x < picture.width(); ++x)
        inked += inkInColumn(x);
    QVERIFY(inked > picture.width() / 3);
}

void TestWidgets::switchGeometry()
{
    Switch toggle;
    QCOMPARE(toggle.size(), QSize(44, 24));
    QCOMPARE(toggle.sizeHint(), QSize(44, 24));
    QVERIFY(toggle.isCheckable());
    QVERIFY(!toggle.isChecked());
    QCOMPARE(toggle.cursor().shape(), Qt::PointingHandCursor);
    // The knob keeps 2 pixels from the border: 24 - 2 × 2 gives its size of 20, and when on it
    // starts at 44 - 2 - 20 = 22.
    QCOMPARE(Switch::knobRect(toggle.size(), false), QRect(2, 2, 20, 20));
    QCOMPARE(Switch::knobRect(toggle.size(), true), QRect(22, 2, 20, 20));
}

void TestWidgets::switchColours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("track");
    QTest::addColumn<int>("knobX");
    QTest::newRow("on") << true << true << QColor(0x2B5DB7u) << 22;
    QTest::newRow("off") << false << true << QColor(0x5A5A5Au) << 2;
    // A disabled switch has the same gray track in both states, so the place of the knob is what
    // still tells on from off.
    QTest::newRow("disabled on") << true << false << QColor(0x8A8A8Au) << 22;
    QTest::newRow("disabled off") << false << false << QColor(0x8A8A8Au) << 2;
}

void TestWidgets::switchColours()
{
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QColor, track);
    QFETCH(int, knobX);
    Switch toggle;
    toggle.setChecked(checked);
    toggle.setEnabled(enabled);
    const auto image = toggle.grab().toImage();
    // Track beside the knob, knob centre.
    const int trackX = knobX == 2 ? 32 : 10;
    QCOMPARE(logicalPixel(image, QPointF(trackX, 12)).rgb(), track.rgb());
    QCOMPARE(logicalPixel(image, QPointF(knobX + 10, 12)).rgb(), QColor(Qt::white).rgb());
}

void TestWidgets::switchClickSemantics()
{
    Switch toggle;
    toggle.show();
    QStringList order;
    connect(
        &toggle, &Switch::toggled, this, [&order](bool on) { order << u"toggled %1"_s.arg(on); });
    connect(
        &toggle, &Switch::clicked, this, [&order](bool on) { order << u"clicked %1"_s.arg(on); });
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(10, 10));
    // The state changes before the click is reported, so a slot connected to clicked already sees
    // the new state.
    QCOMPARE(order, (QStringList { u"toggled 1"_s, u"clicked 1"_s }));
    QVERIFY(toggle.isChecked());
    // The last pixel of the 44 × 24 rectangle: the corner counts as part of the switch even where
    // the rounded track does not reach.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(43, 23));
    QCOMPARE(order.size(), 4);
    QCOMPARE(order.last(), u"clicked 0"_s);
    QVERIFY(!toggle.isChecked());
}

void TestWidgets::switchIgnoresReleaseOutsideOrOtherButton()
{
    Switch toggle;
    toggle.show();
    QSignalSpy toggled(&toggle, &Switch::toggled);
    QTest::mousePress(&toggle, Qt::LeftButton, {}, QPoint(10, 10));
    // x 60 lies beyond the width of 44, so the press that began on the switch is dropped instead
    // of toggling it.
    QTest::mouseRelease(&toggle, Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseClick(&toggle, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(toggled.size(), 0);
    QVERIFY(!toggle.isChecked());
}

void TestWidgets::switchSetFromCodeBeforeConnecting()
{
    Switch toggle;
    toggle.setChecked(true);
    QSignalSpy toggled(&toggle, &Switch::toggled);
    QCOMPARE(toggled.size(), 0);
    // Setting the state it already has emits nothing, so code may repeat the call without setting
    // off the connected slots.
    toggle.setChecked(true);
    QCOMPARE(toggled.size(), 0);
}

void TestWidgets::feltPaint()
{
    FeltView felt;
    felt.resize(1000, 800);
    QVERIFY(felt.testAttribute(Qt::WA_OpaquePaintEvent));
    const auto first = felt.grab().toImage();
    const auto second = felt.grab().toImage();
    const QColor surround(0x2B160Cu);
    for (const auto &point : { QPoint(0, 0), QPoint(13, 400), QPoint(500, 786), QPoint(999, 799) })
        QCOMPARE(logicalPixel(first, point).rgb(), surround.rgb());
    // Lit from the middle, darker toward the edges. A speck may fall on any one pixel: the
    // cloth's own shade is the middle one of a small patch.
    const auto clothGreen = [&first](const QPointF &at) {
        const auto middle = (at * first.devicePixelRatio()).toPoint();
        QList<int> greens;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx)
                greens.append(first.pixelColor(middle + QPoint(dx, dy)).green());
        }
        std::nth_element(greens.begin(), greens.begin() + greens.size() / 2, greens.end());
        return greens.at(greens.size() / 2);
    };
    const int centre = clothGreen(QPointF(499, 399));
    QVERIFY(centre > clothGreen(QPointF(20, 400)));
    QVERIFY(qAbs(centre - 0x7A) <= 6);
    // The specks fall somewhere else on every paint.
    QVERIFY(first != second);
}

void TestWidgets::feltSpecksAreSinglePoints_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("ratio 1") << 1;
    QTest::newRow("ratio 2") << 2;
}

// The specks are 1800 single points from the shared generator, x then y, each blended over what
// is there, specks that fall on one another included.
void TestWidgets::feltSpecksAreSinglePoints()
{
    QFETCH(int, ratio);
    const QSize size(300, 200);
    FeltView felt;
    felt.resize(size);
    QImage shown(size * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    // What the shared generator will give the paint, replayed for the expected picture.
    auto replay = *QRandomGenerator::global();
    felt.render(&shown);

    auto expected = FeltView::renderCloth(size, ratio, QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 255, 255, 18));
    for (int i = 0; i < 1800; ++i) {
        // For the 300 × 200 felt x runs from 14 to 285 and y from 14 to 185, so no speck starts on
        // the surround. The two draws stand in separate statements because C++ does not fix the
        // order in which the arguments of one call are evaluated, and swapped draws would move
        // every speck.
        const int x = 14 + int(replay.bounded(quint32(size.width() - 28)));
        const int y = 14 + int(replay.bounded(quint32(size.height() - 28)));
        painter.drawPoint(x, y);
    }
    // The painter must let go of the image before the image is compared.
    painter.end();
    QCOMPARE(shown, expected);
}

void TestWidgets::feltShowsTheSameClothWholeOrInPart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("window's felt") << QSize(1204, 1026) << 1 << QImage::Format_RGB32;
    QTest::newRow("premultiplied") << QSize(1000, 800) << 1 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("odd size") << QSize(503, 661) << 1 << QImage::Format_RGB32;
    QTest::newRow("ratio 2") << QSize(601, 455) << 2 << QImage::Format_ARGB32_Premultiplied;
}

// What a paint of the felt shows, whole or under the cards of a deal, is the cloth as painted in
// one piece, give or take the specks: a speck only ever lightens a pixel. (A small part painted
// in place, before the cloth is kept, may differ by a shade: the gradient's arithmetic depends
// on where each painted row starts.)
void TestWidgets::feltShowsTheSameClothWholeOrInPart()
{
    QFETCH(QSize, size);
    QFETCH(int, ratio);
    QFETCH(QImage::Format, format);
    auto cloth = FeltView::renderCloth(size, ratio, format);

    QWidget table;
    table.resize(size + QSize(24, 24));
    FeltView felt(&table);
    // The felt sits 12 pixels inside its parent, so a paint that mistakes the parent's coordinates
    // for its own would show up as a shifted cloth.
    felt.setGeometry(QRect(QPoint(12, 12), size));
    const QPoint at(12 * ratio, 12 * ratio);
    // Paints only the given region into an image filled with magenta, so a pixel the felt leaves
    // out stays recognisable. The image has the size of the parent, and the felt's own corner ends
    // up at the device pixel held in at.
    auto shown = [&](const QRegion &region) {
        QImage image(table.size() * ratio, format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        // render() puts the region's top left corner at the offset given.
        felt.render(&image, QPoint(12, 12) + region.boundingRect().topLeft(), region);
        return image;
    };
    // Returns an empty string when the region matches and a description of the first bad pixel
    // otherwise, so that QCOMPARE with QString() prints the reason. It holds cloth by reference
    // and so uses whatever cloth was assigned last.
    auto compare = [&](const QImage &image, const QRegion &region) {
        int specks = 0;
        for (const auto &area : region) {
            // Position and size are scaled, not the corners: QRect's right edge is inclusive, so a
            // rectangle of 10 pixels from 0 ends at 9, and doubling that would give 18 where the
            // last device pixel is 19.
            const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QColor want = cloth.pixelColor(x, y);
                    const QColor got = image.pixelColor(at + QPoint(x, y));
                    if (got == want)
                        continue;
                    ++specks;
                    if (got.red() < want.red() || got.green() < want.green()
                        || got.blue() < want.blue() || got.alpha() != 255)
                        return QStringLiteral("(%1, %2) shows %3, the cloth is %4")
                            .arg(x)
                            .arg(y)
                            .arg(got.name(QColor::HexArgb), want.name(QColor::HexArgb));
                }
            }
        }
        // A smoothed speck of one logical pixel can touch ratio + 1 device pixels each way. That
        // allows 1800 × 4 = 7200 differing pixels at ratio 1 and 1800 × 9 = 16200 at ratio 2.
        if (specks > 1800 * (ratio + 1) * (ratio + 1))
            return QStringLiteral("%1 pixels differ").arg(specks);
        return QString();
    };

    // Under a spread of ten cards: most of the felt, in many rectangles.
    auto spreadOn = [](QSize felt) {
        QRegion spread;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 5; ++column)
                spread += QRect(10 + column * felt.width() / 5, 10 + row * felt.height() / 2,
                    felt.width() / 5 - 12, felt.height() / 2 - 20);
        }
        return spread;
    };
    // A few cards overlapping one another, one of them over the surround and the felt's corner.
    QRegion cards(QRect(2, 3, 160, 280));
    cards += QRect(140, 200, 161, 283);
    cards += QRect(size.width() / 2, size.height() / 3, 170, 300);
    // On the smallest felt, 601 × 455, the second card would reach down to row 482. Clipping keeps
    // compare from reading outside the cloth.
    cards &= QRegion(felt.rect());

    const QRegion whole(felt.rect());
    // The whole felt is painted first and the small parts after it, because a small part painted
    // before the cloth is kept may be a shade off.
    QCOMPARE(compare(shown(whole), whole), QString());
    QCOMPARE(compare(shown(spreadOn(size)), spreadOn(size)), QString());
    const auto part = shown(cards);
    QCOMPARE(compare(part, cards), QString());
    // This corner lies under none of the cards, so it must still be magenta: the paint kept to its
    // region.
    QCOMPARE(part.pixelColor(at + QPoint(size.width() - 5, size.height() - 5) * ratio),
        QColor(Qt::magenta));
    // The same cards a little further on must show the cloth that belongs there. A cloth laid out
    // from the region's corner instead of the felt's would fail here.
    const auto moved = cards.translated(7, 9) & QRegion(felt.rect());
    QCOMPARE(compare(shown(moved), moved), QString());
    // After a resize, at the new size, whole or in part; after two steps of a drag too.
    felt.resize(size - QSize(40, 30));
    felt.resize(size - QSize(20, 10));
    // The expected cloth must be made again after each resize, before the next compare, as its
    // gradient and surround follow the felt's size.
    cloth = FeltView::renderCloth(felt.size(), ratio, format);
    const QRegion newWhole(felt.rect());
    QCOMPARE(compare(shown(newWhole), newWhole), QString());
    felt.resize(size - QSize(40, 30));
    cloth = FeltView::renderCloth(felt.size(), ratio, format);
    QCOMPARE(compare(shown(spreadOn(felt.size())), spreadOn(felt.size())), QString());
    // The spread has just been painted at this size, so the small part again comes after a large
    // one. It is clipped anew because the felt has shrunk since cards was built.
    const auto smaller = cards & QRegion(felt.rect());
    QCOMPARE(compare(shown(smaller), smaller), QString());
}

// Widgets and pixmaps need a full QApplication, which this macro creates before the test object
// and its pictures member.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"

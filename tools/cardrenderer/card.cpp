/*
 * Paints a complete card into one image, layer by layer: card stock, top plate, picture window,
 * then the name ribbon. render owns the image and hands a single QPainter through the four steps;
 * where they overlap, the later one covers the earlier. Each step sets its own pen and brush
 * before it draws, while clips and transforms stay inside save and restore pairs, so the next step
 * starts in card pixels again. Positions come from the shared rectangles at the top, but a scene
 * works in its own 500 x 720 space, which drawWindow maps onto the window.
 */
#include "card.h"

#include "scenetable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace card {

namespace {

// Frame geometry in card pixels. The window keeps the scenes' 500 x 720 proportions.
constexpr qreal outerRadius = 40;
constexpr qreal borderWidth = 24;
constexpr qreal filletInset = 31;
constexpr qreal windowWidth = 567;
// 567 * 720 / 500 = 816.48, so scene units grow by 1.134 in both directions and nothing is
// distorted. The window spans y 160 to 976.48, below the plate, which ends at 148.
constexpr qreal windowHeight = windowWidth * art::sceneHeight / art::sceneWidth;
const QRectF windowRect((width - windowWidth) / 2, 160, windowWidth, windowHeight);
const QRectF plateRect(176, 50, width - 2 * 176, 98);
const QRectF bannerArea(
    40, windowRect.bottom() + 10, width - 80, height - filletInset - 8 - windowRect.bottom() - 10);

void drawStock(QPainter &p)
{
    const QRectF outer(0, 0, width, height);
    QLinearGradient border(0, 0, width, height);
    border.setColorAt(0, QColor(0x2A, 0x2F, 0x5C));
    border.setColorAt(1, QColor(0x17, 0x1A, 0x36));
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawRoundedRect(outer, outerRadius, outerRadius);

    const QRectF stock = outer.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    QRadialGradient paper(stock.center(), stock.height() * 0.62);
    paper.setColorAt(0, art::colour::ivory.lighter(103));
    paper.setColorAt(1, QColor(0xE8, 0xDC, 0xBF));
    p.setBrush(paper);
    p.drawRoundedRect(stock, 16, 16);

    // A faint fibre speckle, the same on every card.
    art::Rng rng(0x5EED1234u);
    p.save();
    p.setClipRect(stock.adjusted(4, 4, -4, -4));
    // A dot uses up four generator values, so adding or removing a draw changes all later dots.
    // Alpha comes out as 10 to 33 of 255.
    for (int i = 0; i < 900; ++i) {
        const QPointF at(
            rng.uniform(stock.left(), stock.right()), rng.uniform(stock.top(), stock.bottom()));
        const int alpha = int(rng.uniform(10, 34));
        p.setBrush(QColor(0x8A, 0x6E, 0x40, alpha));
        const qreal r = rng.uniform(0.6, 1.6);
        p.drawEllipse(at, r, r);
    }
    p.restore();

    QPen fillet(art::colour::gold, 3.0);
    p.setPen(fillet);
    // Without this the paper gradient, current again after restore, would fill the fillet and
    // cover the speckle.
    p.setBrush(Qt::NoBrush);
    const QRectF filletRect = outer.adjusted(filletInset, filletInset, -filletInset, -filletInset);
    p.drawRoundedRect(filletRect, 11, 11);
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x4A, 140), 1.2));
    p.drawRoundedRect(filletRect.adjusted(6, 6, -6, -6), 7, 7);
}

// A cartouche: a rounded bar with pointed ends.
QPainterPath cartouche(const QRectF &r, qreal point)
{
    QPainterPath path;
    const qreal mid = r.center().y();
    // Runs clockwise from the left tip. point is how far an end reaches in before the straight
    // edge starts: with the plate's left at 176 and point 40, the edge starts at x 216 and the
    // control point lies at 184.
    path.moveTo(r.left(), mid);
    path.quadTo(r.left() + point * 0.2, r.top(), r.left() + point, r.top());
    path.lineTo(r.right() - point, r.top());
    path.quadTo(r.right() - point * 0.2, r.top(), r.right(), mid);
    path.quadTo(r.right() - point * 0.2, r.bottom(), r.right() - point, r.bottom());
    path.lineTo(r.left() + point, r.bottom());
    path.quadTo(r.left() + point * 0.2, r.bottom(), r.left(), mid);
    path.closeSubpath();
    return path;
}

void drawDiamond(QPainter &p, const QPointF &c, qreal r)
{
    QPainterPath d;
    d.moveTo(c.x(), c.y() - r);
    d.lineTo(c.x() + r * 0.6, c.y());
    d.lineTo(c.x(), c.y() + r);
    d.lineTo(c.x() - r * 0.6, c.y());
    d.closeSubpath();
    p.drawPath(d);
}

void drawPlate(QPainter &p, const CardFace &face)
{
    const QPainterPath plate = cartouche(plateRect, 40);
    QLinearGradient fill(0, plateRect.top(), 0, plateRect.bottom());
    fill.setColorAt(0, QColor(0x2C, 0x31, 0x60));
    fill.setColorAt(1, QColor(0x16, 0x19, 0x35));
    p.setBrush(fill);
    p.setPen(QPen(art::colour::gold, 4));
    p.drawPath(plate);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x4A, 170), 1.5));
    p.drawPath(cartouche(plateRect.adjusted(9, 8, -9, -8), 32));

    // Ornaments on either side of the plate.
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x28), 1));
    p.setBrush(art::colour::gold);
    // side mirrors the offsets about the plate's centre at x 341.5: diamonds at 142 and 541, dots
    // at 116 and 567.
    for (const qreal side : { -1.0, 1.0 }) {
        const qreal x = plateRect.center().x() + side * (plateRect.width() / 2 + 34);
        drawDiamond(p, QPointF(x, plateRect.center().y()), 14);
        p.drawEllipse(QPointF(x + side * 26, plateRect.center().y()), 5, 5);
    }

    if (face.major) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setBold(true);
        font.setPixelSize(64);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        p.setFont(font);
        p.setPen(QColor(0xF2, 0xD7, 0x8A));
        p.drawText(plateRect.adjusted(0, 2, 0, 0), Qt::AlignCenter, romanNumeral(face.number));
    } else {
        // A light medallion keeps the small emblem readable on the dark plate.
        const QPointF c = plateRect.center();
        QRadialGradient disc(c - QPointF(12, 14), 70);
        disc.setColorAt(0, QColor(0xFF, 0xFB, 0xF0));
        disc.setColorAt(1, QColor(0xE2, 0xD2, 0xAE));
        p.setBrush(disc);
        p.setPen(QPen(art::colour::gold, 5));
        // The medallion is 108 px across on a plate 98 px high, so it juts out above and below;
        // drawWindow later paints its frame over the lowest part. The emblem heights of 94 and 80
        // are both less than its diameter.
        p.drawEllipse(c, 54, 54);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(art::colour::indigo, 2));
        p.drawEllipse(c, 57.5, 57.5);
        qreal h = 94;
        if (face.suit == art::Suit::Cups)
            h = 80;
        else if (face.suit == art::Suit::Pentacles)
            h = 80;
        art::drawEmblem(p, face.suit, c, h);
    }
}

void drawBanner(QPainter &p, const QString &name)
{
    const QPointF c = bannerArea.center();
    const qreal bandW = 520, bandH = 86, tailW = 70, drop = 18;
    // The band sits 9 px above the centre because the tails hang 18 px lower, which centres the
    // ribbon as a whole.
    const QRectF band(c.x() - bandW / 2, c.y() - bandH / 2 - drop / 2, bandW, bandH);

    const QColor ribbonEdge(0x6E, 0x52, 0x1E);
    const QColor ribbonBack(0xCF, 0xBE, 0x94);
    p.setPen(QPen(ribbonEdge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Swallow-tailed ends behind the band, with the fold in shadow.
    for (const qreal side : { -1.0, 1.0 }) {
        // Tails start 30 px inside the band so that the band, drawn after them, hides their inner
        // ends. They reach to 11.5 px from the card's edge, across the fillet and onto the border.
        const qreal inner = side < 0 ? band.left() + 30 : band.right() - 30;
        const qreal outer = side < 0 ? band.left() - tailW : band.right() + tailW;
        const qreal top = band.top() + drop, bottom = band.bottom() + drop;
        QPainterPath tail;
        tail.moveTo(inner, top);
        tail.lineTo(outer, top);
        tail.lineTo(outer + side * -26, (top + bottom) / 2);
        tail.lineTo(outer, bottom);
        tail.lineTo(inner, bottom);
        tail.closeSubpath();
        p.setBrush(ribbonBack);
        p.drawPath(tail);
        QPainterPath fold;
        const qreal edge = side < 0 ? band.left() : band.right();
        fold.moveTo(edge, band.bottom());
        fold.lineTo(edge, bottom);
        fold.lineTo(edge - side * 30, bottom);
        fold.closeSubpath();
        p.setBrush(QColor(0x8E, 0x76, 0x46));
        p.drawPath(fold);
    }

    QLinearGradient fill(0, band.top(), 0, band.bottom());
    fill.setColorAt(0, QColor(0xFB, 0xF5, 0xE4));
    fill.setColorAt(0.6, art::colour::ivory);
    fill.setColorAt(1, QColor(0xDD, 0xCC, 0xA4));
    p.setBrush(fill);
    QPainterPath front;
    front.moveTo(band.topLeft());
    // A quadratic curve rises half as far as its control point, so 8 px here lifts the middle by
    // 4. The lower edge and the inset lines use the same 8 px offset and keep the same arch.
    front.quadTo(c.x(), band.top() - 8, band.right(), band.top());
    front.lineTo(band.bottomRight());
    front.quadTo(c.x(), band.bottom() - 8, band.left(), band.bottom());
    front.closeSubpath();
    p.drawPath(front);
    p.setPen(QPen(QColor(0xC9, 0xA2, 0x4A, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath inset;
    inset.moveTo(band.left() + 10, band.top() + 8);
    inset.quadTo(c.x(), band.top(), band.right() - 10, band.top() + 8);
    inset.moveTo(band.left() + 10, band.bottom() - 8);
    inset.quadTo(c.x(), band.bottom() - 16, band.right() - 10, band.bottom() - 8);
    p.drawPath(inset);

    // The name, as large as the band allows.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    const QString text = name.toUpper();
    qreal size = 44;
    // Shrinks by 1 px until the text fits 464 px (520 less 56). Letter spacing is part of the
    // measured width, so it is set anew at each size. At 18 the loop stops even if the name is
    // still too wide.
    for (;; size -= 1) {
        font.setPixelSize(int(size));
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.08);
        if (QFontMetricsF(font).horizontalAdvance(text) <= bandW - 56 || size <= 18)
            break;
    }
    p.setFont(font);
    p.setPen(art::colour::indigo);
    p.drawText(band.translated(0, -3), Qt::AlignCenter, text);
}

void drawWindow(QPainter &p, const CardFace &face)
{
    p.save();
    p.setClipRect(windowRect);
    p.translate(windowRect.topLeft());
    p.scale(windowRect.width() / art::sceneWidth, windowRect.height() / art::sceneHeight);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.fillRect(QRectF(0, 0, art::sceneWidth, art::sceneHeight), art::colour::ivory);
    // With no scene for the card, the ivory ground stays as the picture.
    if (const scenes::Scene scene = scenes::sceneFor(face)) {
        p.save();
        scene(p);
        p.restore();
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(art::colour::indigo, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Drawn after restore, so neither clipped nor scaled. The 5 px line, centred 2 px outside the
    // window, covers the outer 0.5 px of the picture; the gold line beyond it leaves a 2 px gap.
    p.drawRect(windowRect.adjusted(-2, -2, 2, 2));
    p.setPen(QPen(art::colour::gold, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(windowRect.adjusted(-7.5, -7.5, 7.5, 7.5));
}

} // namespace

QString romanNumeral(int number)
{
    if (number <= 0)
        return QStringLiteral("0");
    static const struct
    {
        int value;
        const char16_t *text;
    } digits[] = { { 10, u"X" }, { 9, u"IX" }, { 5, u"V" }, { 4, u"IV" }, { 1, u"I" } };
    QString out;
    // Takes the largest value that fits, again and again. The 9 and 4 entries make the subtractive
    // forms: 14 gives X then IV, 19 gives X then IX. The table has no 40, so 40 would come out as
    // XXXX.
    for (const auto &d : digits) {
        while (number >= d.value) {
            out += QString::fromUtf16(d.text);
            number -= d.value;
        }
    }
    return out;
}

QImage render(const CardFace &face)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing it also keeps the area outside the rounded
    // corners transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawStock(p);
    drawPlate(p, face);
    drawWindow(p, face);
    drawBanner(p, face.name);
    p.end();
    return image;
}

} // namespace card

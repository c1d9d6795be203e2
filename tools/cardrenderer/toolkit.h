#pragma once

#include "art.h"
#include "scenepalette.h"

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The drawing words every scene is written in. A scene draws in the box (0, 0)–(kW, kH), sky
// first, then distance, ground and figures front to back. Points are scene units; angles are
// degrees, clockwise on screen. Every outline is the deck's ink at kLine unless a width is given.
// Helpers that draw leave the painter's pen and brush changed but its transform and clip as
// they found them. A variant of a helper is an option on it, never a second helper.
namespace toolkit {

using namespace scenes::palette;

// ----------------------------------------------------------------- card frame
// The box inside the card's frame that every scene fills, and the deck's line weight.

inline constexpr qreal kW = art::sceneWidth;
inline constexpr qreal kH = art::sceneHeight;
inline constexpr qreal kLine = 2.5; // the deck's outline width
inline constexpr qreal kRim = 5; // how much wider a limb's ink rim is than the limb
inline constexpr qreal kPi = 3.14159265358979323846;

// ----------------------------------------------------------------- ink, fills and gradients
// (toolkit.cpp, as are paths and strokes)

QPen ink(qreal width = kLine); // ink pen, round caps and joins
QPen pen(const QColor &colour, qreal width); // a round-capped pen in any colour
// Fills a path and outlines it in ink; filled() leaves it bare (landscape, light, shadow).
void outlined(QPainter &p, const QPainterPath &path, const QBrush &brush, qreal width = kLine);
void filled(QPainter &p, const QPainterPath &path, const QBrush &brush); // no outline

QLinearGradient lin(QPointF a, QPointF b, const QColor &from, const QColor &to); // a to b
QLinearGradient vgrad(qreal y0, qreal y1, const QColor &top, const QColor &bottom); // downwards
QLinearGradient hgrad(qreal x0, qreal x1, const QColor &left, const QColor &right); // across
// A rounded body lit from the left: dark rim, bright band, base, deep shade on the right.
// strength 1 is cloth; 1.5 to 2 for stone and metal.
QLinearGradient sideLit(const QRectF &r, const QColor &base, qreal strength = 1.0);
// A body lit from the upper left: light core fading to shade at the rim.
QRadialGradient roundLit(const QRectF &r, const QColor &light, const QColor &shade);
QRadialGradient ball(QPointF c, qreal r, const QColor &base); // a sphere of base colour
void glow(QPainter &p, QPointF c, qreal r, const QColor &colour); // soft light, fades out
// Brighter-cored light: core at strength, half at 0.6 r, nothing at r.
void halo(QPainter &p, QPointF c, qreal r, const QColor &core, qreal strength = 0.9);

// ----------------------------------------------------------------- paths and strokes

QPainterPath ellipse(QPointF c, qreal rx, qreal ry); // centred on c
QPainterPath poly(const QVector<QPointF> &pts, bool closed = true); // straight segments
QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h); // a rectangle, as a path
// Smooth curve through every point (Catmull-Rom as cubics): organic outlines from few anchors.
QPainterPath smooth(const QVector<QPointF> &pts, bool closed = true);
QPainterPath curve(const QVector<QPointF> &pts); // smooth(pts, false)
QPainterPath seg(QPointF a, QPointF b); // a straight line
QPainterPath bend(QPointF a, QPointF mid, QPointF b); // a quadratic through mid
// A star; rotation 0 puts the first point straight up, positive turns it clockwise.
QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotation = 0);
QPainterPath textPath(const QString &text, qreal size, QPointF centre); // bold serif, centred
QPainterPath lemniscate(QPointF c, qreal halfWidth); // the figure of eight lying down

// A limb, branch or rope: a thick stroke in brush with an ink rim `rim` wider. Under a
// scaled painter pass rim = kRim / scale to keep the deck's line weight.
void limb(
    QPainter &p, const QPainterPath &path, qreal width, const QBrush &brush, qreal rim = kRim);
void limb(QPainter &p, const QVector<QPointF> &pts, qreal width, const QBrush &brush,
    qreal rim = kRim); // along curve(pts)
// A limb with a shade along its lower right and a highlight along its upper left: arms, legs,
// staffs, sleeves. Without outline it has no ink rim (trunks in the distance); rim as for limb().
void tube(QPainter &p, const QPainterPath &path, qreal width, const QColor &base,
    bool outline = true, qreal rim = kRim);
// Fold lines on a garment, each a gentle curve from from[i] to to[i], clipped to the garment.
void folds(QPainter &p, const QPainterPath &garment, const QVector<QPointF> &from,
    const QVector<QPointF> &to, const QColor &colour, qreal width = 2.0);

// ----------------------------------------------------------------- sky, land and water
// (toolkit_land.cpp)

// The whole scene as sky, top at the top fading to low at the horizon.
void sky(QPainter &p, const QColor &top, const QColor &low, qreal horizon = kH * 0.7);
// A sun with alternating long and short rays and a halo.
void sunDisc(QPainter &p, QPointF c, qreal r, const QColor &body, const QColor &rays, int nRays);
void stars(QPainter &p, int count, qreal maxY, unsigned seed); // night sky, same every run
void snowfall(QPainter &p, int count, unsigned seed); // over the whole scene, same every run
void rain(QPainter &p, int count, unsigned seed); // slanting, over the whole scene, same every run
// Soft: four puffs, unoutlined. Inked: the same puffs ringed in a light ink. Long: low and
// drawn out, as the wind leaves them, about a tenth as tall as wide.
enum class CloudStyle { Soft, Inked, Long };
// A cloud w wide centred on c, light on top and shade below (an invalid shade mixes the light
// with blue-grey).
void cloud(QPainter &p, QPointF c, qreal w, const QColor &light = kWhite,
    const QColor &shade = QColor(), CloudStyle style = CloudStyle::Soft);
// Hills or mountains across the scene: a crest from a sum of sines around baseY, amp high,
// freq waves across, filled to the bottom. sharp 0 rolls, towards 1 peaks.
QPainterPath ridge(qreal baseY, qreal amp, qreal freq, qreal phase, qreal sharp = 0);
// A crest smoothly through the given tops, closed down to baseY.
QPainterPath ridgeThrough(const QVector<QPointF> &tops, qreal baseY);
void land(
    QPainter &p, const QPainterPath &path, const QColor &top, const QColor &low); // unoutlined
void ground(QPainter &p, qreal y, const QColor &near, const QColor &far); // flat land from y
// Snow along the crest of mountains, none lower than below.
void snowCaps(QPainter &p, const QPainterPath &mountains, qreal below, const QColor &colour);
// Sharp peaks with a lit face and a shadow face each, optionally snow-capped.
void mountains(QPainter &p, const QVector<QPointF> &peaks, qreal baseY, const QColor &light,
    const QColor &shade, bool snow = false);
// A body of water filling shape, deep at the bottom, with light ripple strokes.
void water(QPainter &p, const QPainterPath &shape, const QColor &top, const QColor &deep,
    int ripples = 4, bool outline = true);
// A stream winding from its far end (narrow, at `from`) to the near end (wide, at `to`).
void stream(QPainter &p, QPointF from, QPointF to, qreal nearWidth, const QColor &colour);
// A river winding along course from its far end (a thread) to its near end, nearWidth wide.
void river(QPainter &p, const QVector<QPointF> &course, qreal nearWidth, const QColor &colour);
// Furrows of a ploughed field: stripes inside shape running to the vanishing point.
void furrows(QPainter &p, const QPainterPath &shape, QPointF vanish, int count, const QColor &light,
    const QColor &dark);

// ----------------------------------------------------------------- plants
// (toolkit_plants.cpp)

// A pointed leaf from its stalk at base, len long, pointing along angle (0 points right).
void leaf(QPainter &p, QPointF base, qreal len, qreal angle, const QColor &colour = kGreen);
// Five petals round a spiral heart, or round a plain heart of the given colour.
void rose(QPainter &p, QPointF c, qreal r, const QColor &colour, const QColor &heart = QColor());
void lily(QPainter &p, QPointF base, qreal h, qreal lean = 0); // white, on a stem
void iris(QPainter &p, QPointF base, qreal h); // yellow, on a stem
void sunflower(QPainter &p, QPointF c, qreal r); // the head alone, petals round a dark heart
void wheat(QPainter &p, QPointF base, qreal h, qreal lean); // a ripe ear on its stalk
// Round: a leafy tree; Pointed: a cypress; both unoutlined, for the distance. Windswept: bent
// over by a wind from the right, its leaves streaming away in three inked tufts.
enum class TreeShape { Round, Pointed, Windswept };
// A tree h tall, base at the foot of its trunk.
void tree(QPainter &p, QPointF base, qreal h, const QColor &colour, TreeShape shape);
// A broad leafy tree: a trunk from root up to the crown's centre, two boughs, a crown of a few
// lobes lit from the left, about 2 size across.
void shadeTree(QPainter &p, QPointF root, QPointF crown, qreal size, const QColor &colour = kGreen);
// Laurel: a ring of paired leaves round an inked band, a victor's crown. Banded: a broad dark
// green band bound with many leaves, large enough to frame a figure.
enum class WreathStyle { Laurel, Banded };
// A wreath of leaves round the ellipse (rx, ry) about c.
void wreath(QPainter &p, QPointF c, qreal rx, qreal ry, const QColor &colour = kGreen,
    WreathStyle style = WreathStyle::Laurel);
// Hanging: a bunch hanging from its stalk at top, about size long, with a vine leaf. Heaped:
// ten grapes in a heap below a vine leaf size long.
enum class Bunch { Hanging, Heaped };
// A bunch of grapes in colour, its stalk at top.
void grapes(
    QPainter &p, QPointF top, qreal size, const QColor &colour, Bunch bunch = Bunch::Hanging);
void blossom(QPainter &p, QPointF c, qreal r); // small, white, five-petalled, gold heart
void pumpkin(QPainter &p, QPointF c, qreal r); // ribbed, orange, with its stalk
// Small wild flowers strewn over a meadow between y0 and y1, larger nearer us; same every run.
void meadowFlowers(QPainter &p, qreal y0, qreal y1, int count, unsigned seed);
// Tufts of grass strewn over the ground between y0 and y1; same every run.
void tufts(QPainter &p, qreal y0, qreal y1, int count, unsigned seed, const QColor &colour);

// ----------------------------------------------------------------- fire and lightning
// (toolkit_land.cpp)

// A tongue of flame w wide standing on base, its tip h above and tilt to the side.
void flame(QPainter &p, QPointF base, qreal w, qreal h, qreal tilt = 0);
void yod(QPainter &p, QPointF c, qreal size, const QColor &colour, qreal angle = 0); // a drop
void lightning(QPainter &p, const QVector<QPointF> &pts); // a glowing bolt through pts

// ----------------------------------------------------------------- people: heads and hands
// (toolkit_heads.cpp)

struct FaceStyle
{
    qreal look = 0; // -1 looks left, +1 looks right
    bool closedEyes = false;
    bool smile = false;
    qreal tilt = 0; // degrees
};

// Head of radius r centred on c (the face is 0.82 r wide, 2 r tall). Draw in this order:
// hairBack, the body, neck, face, beard, hairCap, then any crown or hat.
void hairBack(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal length = 2.2);
void neck(QPainter &p, QPointF c, qreal r); // below the head
void face(QPainter &p, QPointF c, qreal r, const FaceStyle &style = {}); // eyes, nose, mouth
void beard(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal length = 1.9); // in r
void hairCap(QPainter &p, QPointF c, qreal r, const QColor &colour); // short hair, fringe
// Fist: a hand (or a glove, in another colour) closed round what it holds, r its radius.
// RaisedPalm: an open hand raised palm out, fingers up and turned by tilt degrees, about 3.5 r
// tall.
enum class HandPose { Fist, RaisedPalm };
// A hand at c.
void hand(QPainter &p, QPointF c, qreal r = 9, const QColor &colour = kSkin,
    HandPose pose = HandPose::Fist, qreal tilt = 0);

// Everything a standing or seated figure needs to be told apart.
struct Figure
{
    QPointF head { 250, 200 }; // centre of the head
    qreal r = 30; // head radius; the body scales with it (a standing figure is about 11 r tall)
    QColor robe = kRed;
    QColor under = kWhite; // the robe's front panel; invalid for none
    QColor sleeve = QColor(); // invalid: the robe's colour
    QColor hair = kHairDark;
    qreal hairLength = 0; // 0 short, else long hair down to this many r
    QColor beard = QColor(); // invalid: no beard
    FaceStyle face;
    QColor legs = QColor(); // hose below a short tunic; invalid: the robe reaches the feet
};

// The head alone, in order: neck, face, beard if any, hair (long hair goes behind the body
// first, with hairBack).
void head(QPainter &p, const Figure &f);
enum class HeadTurn { Front, Back, Left, Right }; // Left and Right: a profile facing that way
// A figure's neck and head in any turn; the profile and the back keep f.hair, f.hairLength,
// f.beard and f.face (tilt, closed eyes, smile).
void turnedHead(QPainter &p, const Figure &f, HeadTurn turn);
// Blindfold: a band tied over the eyes, its ends blowing out at one side. Bandage: a strip
// wound round the brow, its knotted ends hanging at the side.
enum class HeadCloth { Blindfold, Bandage };
// White cloth on the head of radius r at c, drawn after the head.
void headCloth(QPainter &p, QPointF c, qreal r, HeadCloth cloth);
enum class HatStyle { Cap, Tall, Brimmed, Hood, Feathered };
// Headwear over a head of radius r at c, drawn after the head: a soft cap, a tall hat, a wide
// brimmed hat, a hood framing the face and falling onto the shoulders, or a soft cap with a long
// feather in the colour feather curling back over it.
void hat(QPainter &p, QPointF c, qreal r, const QColor &colour, HatStyle style,
    const QColor &feather = QColor());
// Plumed: plumes in colour streaming back from the crest away from `dir` (+1: the knight faces
// right). Visored: a helm of steel in colour, its visor raised along the brow.
enum class HelmetStyle { Plumed, Visored };
// A knight's open helmet over a head of radius r at c, the face showing.
void helmet(QPainter &p, QPointF c, qreal r, const QColor &colour, int dir,
    HelmetStyle style = HelmetStyle::Plumed);
// A feathered wing from a shoulder; dir -1 spreads left, +1 right.
void wing(QPainter &p, QPointF root, qreal span, qreal lift, int dir, const QColor &colour);
// A hand reaching out of a cloud, the arm coming from side -1 (left) or +1 (right). Closed, it
// grips an upright staff or hilt through `at`; open, it holds a cup or coin resting on `at`.
// At scale 1 the fist is about 60 across and the cloud 170 wide.
void handFromCloud(QPainter &p, QPointF at, int side, bool open = false, qreal scale = 1.0);

// ----------------------------------------------------------------- people: whole figures
// (toolkit_figures.cpp)

// A shoe at `at` for a figure of head radius r: side on pointing along dir (-1 or +1), or seen
// from the front or behind when dir is 0.
void shoe(QPainter &p, QPointF at, qreal r, qreal dir, const QColor &colour = kShoe);
// The robe's outline: shoulders below the head, widening to the hem at hemY.
QPainterPath robePath(const Figure &f, qreal hemY, qreal hemHalfWidth);
// Where a standing figure's robe ends: at the knee over a tunic, whose legs it draws below, or
// just above the ground. The shaded leg is the one on the far side of the light: the left seen
// from the front, the right seen from behind.
qreal hemWithLegs(QPainter &p, const Figure &f, qreal groundY, bool seenFromBehind);
// The arm of a figure: from the shoulder (side -1 left, +1 right) bending at elbow to the
// hand, sleeve in the figure's colour, hand drawn.
void arm(QPainter &p, const Figure &f, int side, QPointF elbow, QPointF handAt);
// The whole standing figure with its feet on groundY; arms are drawn by the caller with arm()
// afterwards (or before, for an arm behind the body).
void standingFigure(QPainter &p, const Figure &f, qreal groundY);
// A child standing with its feet on groundY: a standing figure of head radius f.r with a head
// larger for its size, so it reads as young beside the grown figures.
void childFigure(QPainter &p, const Figure &f, qreal groundY);
// KneesForward: the lap juts towards us from a seat at seatY, the skirt falling from the knees.
// Robed: a long robe as on a throne, the lap across at seatY with the knees under it, the robe
// falling from the knees to the feet.
enum class SeatStyle { KneesForward, Robed };
// A figure seated facing us, feet on groundY. Arms by the caller.
void seatedFigure(QPainter &p, const Figure &f, qreal seatY, qreal groundY,
    SeatStyle style = SeatStyle::KneesForward);
// A figure seated in profile facing dir (-1 left, +1 right) in a long gown: hips on the seat at
// seatY, thighs forward, feet on groundY. Arms by the caller, from the shoulder at
// f.head + (0, 1.9 f.r).
void seatedProfile(QPainter &p, const Figure &f, int dir, qreal seatY, qreal groundY);
// Robe: the back of the head above a robe with a seam and folds, long hair down the back if
// any. Hood: the same robe, a hood over the head. Cloak: a cloak whose folds fall straight,
// a short cape on the shoulders in f.under if valid, and with f.face.look -1 or +1 the head
// half turned that way, a cheek and an ear showing.
enum class BackStyle { Robe, Hood, Cloak };
// A standing figure seen from behind, feet on groundY. Arms by the caller with arm().
void figureFromBehind(
    QPainter &p, const Figure &f, qreal groundY, BackStyle style = BackStyle::Robe);
// How a figure walks. Facing: seen from the front stepping towards dir (-1 left, +1 right),
// the feet stride (0 to 1) apart, the head turned by turn, no front panel. Side on: in profile
// striding towards dir, hips at hip (f.head is ignored), the body bent forward at the hips by
// lean degrees. A tunic and hose when f.legs is valid, else a long robe.
struct Walk
{
    static Walk facing(int dir, qreal stride, HeadTurn turn);
    static Walk sideOn(QPointF hip, bool facingLeft, qreal lean = 0);

    int dir = 1;
    qreal stride = 0.5;
    HeadTurn turn = HeadTurn::Front;
    bool sideways = false;
    QPointF hip;
    qreal lean = 0;
};
// The figure as drawn (its head where the body put it: head() draws it again over things held
// in front) and, side on, the near shoulder for the arms.
struct Stride
{
    Figure body;
    QPointF shoulder;
};
// A figure walking with its feet on groundY. The caller adds the arms.
Stride walkingFigure(QPainter &p, const Figure &f, qreal groundY, const Walk &walk);
// A figure lying seen from the side, head at f.head, the body stretched length along dir on
// the surface just below the head: on its back with the face up, or face down.
void lyingFigure(QPainter &p, const Figure &f, int dir, qreal length, bool faceDown);
// A figure kneeling on groundY, turned towards dir (-1 left, +1 right): the body upright, the
// thigh forward to the knee, the shin folded back along the ground to the sole behind; ragged
// dresses it in a patched robe. Arms by the caller, as for standingFigure.
void kneelingFigure(QPainter &p, const Figure &f, qreal groundY, int dir, bool ragged);
// Patches sewn on a poor garment, one s across at each point.
void patches(QPainter &p, const QPainterPath &garment, const QVector<QPointF> &at, qreal s);
// A figure kneeling seen from behind, head at hc: a robe strewn with roses or lilies.
void kneelingFromBehind(QPainter &p, QPointF hc, qreal r, const QColor &robe, bool roses);

// ----------------------------------------------------------------- beasts
// (toolkit_beasts.cpp). A beast drawn at `scale` keeps the deck's line weight.

// Walk: stepping out. Gallop: legs stretched fore and back. Stand: a heavy horse square on all
// four legs, pale feathering over its hooves. Rear: up on its hind legs, forelegs tucked.
enum class Gait { Walk, Gallop, Stand, Rear };
struct HorseColours
{
    QColor coat, shade, mane;
};
// A horse facing right (or left). Body centre at `at`: at scale 1 about 330 long, ears 208
// above and hooves 162 below the centre. Reared, `at` is between its hind hooves and it stands
// about 450 tall.
void horse(QPainter &p, QPointF at, qreal scale, bool facingLeft, const HorseColours &colours,
    Gait gait = Gait::Walk);
// Where a rider sits on that horse.
QPointF saddle(QPointF at, qreal scale, bool facingLeft, Gait gait = Gait::Walk);
// A rider astride at `seat` facing the horse's way: legs, robe, arms forward to the reins,
// head of radius f.r (f.head is ignored). Draw after the horse.
void rider(QPainter &p, const Figure &f, QPointF seat, bool facingLeft);
// SittingDog: sitting up with its head level, about 150 tall at scale 1. HowlingDog and Wolf:
// sitting and howling up and away from us, about 220 tall; the wolf's tail and muzzle are
// heavier. LeapingDog: a small dog up on its hind legs, forepaws raised, looking up, about 150
// tall, its hind paws at `paws`.
enum class Canine { SittingDog, HowlingDog, Wolf, LeapingDog };
// A dog or wolf side on, paws at `paws`, facing right (or left).
void canine(QPainter &p, QPointF paws, qreal scale, bool facingLeft, const QColor &coat,
    const QColor &shade, Canine kind);
// (toolkit_creatures.cpp, from here to the end of beasts)

// Near: seen from above or below, wings spread span wide, heading right. Far: a curved shape
// inked round. Tick: two curved wing strokes, as birds far off are jotted.
enum class BirdStyle { Near, Far, Tick };
// A bird in flight; angle turns it (90 dives straight down).
void bird(QPainter &p, QPointF c, qreal span, const QColor &colour, qreal angle = 0,
    BirdStyle style = BirdStyle::Near);
// A lion's head facing us, s is about its radius; gape 0 shut to 1 open.
void lionHead(QPainter &p, QPointF c, qreal s, const QColor &fur, const QColor &mane, qreal gape);
// The four living creatures that keep the corners: an angel, an eagle, a bull and a lion.
// Winged: each winged and resting on a cloud about 130 wide, head at c. Heads: the head alone
// and larger, the angel's shoulders in a white robe below it; set it on a cloud of its own.
enum class Creature { Angel, Eagle, Bull, Lion };
enum class CreatureStyle { Winged, Heads };
void livingCreature(QPainter &p, QPointF c, Creature creature, CreatureStyle style);
// A beast's head carved in stone, facing us, s about its radius: the ram's horns are gilded.
enum class Carving { Ram, Goat, Bull };
// The carved head of one of them.
void carvedHead(QPainter &p, QPointF c, qreal s, const QColor &stone, Carving beast);
// A fish heading along angle (0 swims right), len long from tail to snout.
void fish(QPainter &p, QPointF c, qreal len, qreal angle, const QColor &colour);
void butterfly(QPainter &p, QPointF c, qreal s, const QColor &colour); // open wings
void rabbit(QPainter &p, QPointF at, qreal s); // brown, sitting up, facing left, paws at `at`
// A black cat sitting up, facing us, paws together at `paws`; s is its height.
void blackCat(QPainter &p, QPointF paws, qreal s);
// A small salamander curling its tail, head towards `dir`; len is nose to tail.
void salamander(QPainter &p, QPointF c, qreal len, int dir, const QColor &colour);
// A serpent w thick along spine, its head at the last point (headDown) or the first.
void serpent(
    QPainter &p, const QVector<QPointF> &spine, qreal w, const QColor &colour, bool headDown);
void skull(QPainter &p, QPointF c, qreal r); // facing us

// ----------------------------------------------------------------- things
// (toolkit_things.cpp)

// The majors' suit props as the figures hold them, in the majors' line weight; the minors use
// emblem() instead.
void cup(QPainter &p, QPointF base, qreal h); // gold chalice standing on base
void sword(QPainter &p, QPointF hilt, QPointF tip, qreal w); // w is the blade's width
void wand(QPainter &p, QPointF a, QPointF b, qreal w, bool sprouts = true); // living staff
void pentacle(QPainter &p, QPointF c, qreal r); // gold disc with an inked star
enum class CrownStyle { Circlet, Pearled };
// Circlet: a band on c with `points` peaks and a red jewel. Pearled: a band standing on c with
// peaks tipped by pearls.
void crown(QPainter &p, QPointF c, qreal w, qreal h, int points = 5,
    CrownStyle style = CrownStyle::Circlet);
void infinity(QPainter &p, QPointF c, qreal halfWidth); // golden lemniscate with its glow
void key(QPainter &p, QPointF bow, QPointF tipEnd, const QColor &colour); // ring to bit
void ankh(QPainter &p, QPointF top, qreal h); // gold, h tall below top
void lantern(QPainter &p, QPointF top, qreal s); // hanging lantern with a six-pointed star
void chain(QPainter &p, QPointF a, QPointF b, qreal sag); // links hanging sag below a–b
// A hand balance hanging from its ring at top: the beam span wide, tilted by tilt degrees
// (positive dips the right pan).
void balance(QPainter &p, QPointF top, qreal span, qreal tilt = 0);
void heart(QPainter &p, QPointF c, qreal w, const QColor &colour); // w wide, a little taller
// A crescent moon; angle turns the lit side, 0 lights the bottom, 90 the left.
void crescent(QPainter &p, QPointF c, qreal r, const QColor &colour, qreal angle = 0);
// The winged staff with two serpents, a lion's head between the wings: its top at top, len long.
void caduceus(QPainter &p, QPointF top, qreal len);
// A striped tent w wide and h tall standing on base, a pennant on top, its door at the middle.
void tent(QPainter &p, QPointF base, qreal w, qreal h, const QColor &stripe);
// A sailing ship sitting on the water line at c, hull len long, bow to the right or left.
void ship(QPainter &p, QPointF c, qreal len, bool facingLeft, const QColor &sail = kWhite);
// A flat-bottomed boat seen from the side, c the middle of its waterline. Draw the far side
// (the inside), then whoever sits in it, then the near side over their legs.
void boat(QPainter &p, QPointF c, qreal length, const QColor &wood, bool nearSide);

// ----------------------------------------------------------------- buildings
// (toolkit_buildings.cpp)

// A fluted column from top to bottom between x and x + w, with capital and base.
void pillar(QPainter &p, qreal x, qreal w, qreal top, qreal bottom, const QColor &light,
    const QColor &shade);
// A temple pillar the scene's full height between x0 and x1, lotus capital at the top, with a
// letter on it if one is given.
void templePillar(QPainter &p, qreal x0, qreal x1, const QColor &colour, const QString &letter = {},
    const QColor &letterColour = kInk);
// A square tower with battlements and one window.
void tower(
    QPainter &p, qreal x, qreal w, qreal top, qreal base, const QColor &light, const QColor &shade);
// Square: a flat-topped back with square arms. Arched: the back rounded at the top, the arms
// rolled over at the front.
enum class ThroneStyle { Square, Arched };
// A stone throne: back in `back`, arms beside it down to the floor at back.bottom() + armDrop.
void throne(QPainter &p, const QRectF &back, const QColor &stone, qreal armDrop = 50,
    ThroneStyle style = ThroneStyle::Square);
// A cottage standing on base (centre of its front foot): walls, a pitched roof, door, window.
void house(QPainter &p, QPointF base, qreal w, qreal h, const QColor &wall, const QColor &roof);
// A wall of squared stones filling shape: courses rowH high, blocks about blockW long.
void masonry(QPainter &p, const QPainterPath &shape, qreal rowH, qreal blockW, const QColor &stone);
// A round-headed opening: its crown at top, straight sides down to bottom.
QPainterPath archPath(qreal x0, qreal x1, qreal top, qreal bottom);
// A round-headed stone arch round the opening (its top is the crown of the inner curve): a ring
// of voussoirs thick wide and two jambs down to opening.bottom(). The opening is left unpainted.
void stoneArch(QPainter &p, const QRectF &opening, qreal thick, const QColor &stone);
// A distant town standing on baseY between x0 and x1: gabled houses and a few towers up to h
// tall, in thin ink. The same seed gives the same town.
void town(QPainter &p, qreal baseY, qreal x0, qreal x1, qreal h, const QColor &wall,
    const QColor &roof, unsigned seed);
// A distant castle, unoutlined like tower(), w wide and h tall on base (the middle of its
// ground line): a keep between two towers joined by a crenellated wall.
void castle(QPainter &p, QPointF base, qreal w, qreal h, const QColor &light, const QColor &shade);

// ----------------------------------------------------------------- emblems
// (toolkit_emblems.cpp)

// Where a suit emblem stands in a scene and how large it is; the emblem itself is always the
// one the card's plate draws.
struct EmblemAt
{
    // Standing with its foot on `foot`, h tall, turned by angle degrees about the foot (90 lays
    // it on its right side).
    static EmblemAt standing(QPointF foot, qreal h, qreal angle = 0);
    // Laid from its foot (a sword's pommel, a staff's butt, a cup's foot) to its head (the
    // point, the top, the rim) at any angle; slim < 1 narrows it for a crowd.
    static EmblemAt along(QPointF foot, QPointF head, qreal slim = 1.0);
    // The sword held in a hand at grip, its point at tip.
    static EmblemAt held(QPointF grip, QPointF tip, qreal slim = 1.0);
    // The coin d across centred on c, ringed in ink; squash below 1 foreshortens it, for a coin
    // tilted back or lying down.
    static EmblemAt coin(QPointF centre, qreal d, qreal squash = 1);
    // The wand stretched from foot to top and `width` thick whatever its length; mirrored puts
    // its sprouts on the other sides.
    static EmblemAt staff(QPointF foot, QPointF top, qreal width, bool mirrored = false);

    enum class Anchor { Standing, Along, Coin, Staff };
    Anchor anchor = Anchor::Standing;
    QPointF a, b;
    qreal size = 0, angle = 0, slim = 1, squash = 1;
    bool mirrored = false;
};
// A suit's emblem set into the scene where `at` puts it.
void emblem(QPainter &p, art::Suit suit, const EmblemAt &at);

} // namespace toolkit

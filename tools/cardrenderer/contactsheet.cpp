// nivola-contact-sheet: lays the rendered card pictures out on one PNG for people to check,
// either all 78 in a grid or, with --felt, a few at table sizes on the green felt.

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// file is relative to a size folder such as 512/, which the sheet functions put in front.
struct Entry
{
    QString file;
    QString name;
};

// Builds 78 entries, 22 majors and 4 x 14 minors, in the order in which the grid shows them.
std::vector<Entry> deckOrder()
{
    static const char16_t *const majors[] = { u"The Fool", u"The Magician", u"The High Priestess",
        u"The Empress", u"The Emperor", u"The Hierophant", u"The Lovers", u"The Chariot",
        u"Strength", u"The Hermit", u"Wheel of Fortune", u"Justice", u"The Hanged Man", u"Death",
        u"Temperance", u"The Devil", u"The Tower", u"The Star", u"The Moon", u"The Sun",
        u"Judgement", u"The World" };
    static const char16_t *const suits[] = { u"wands", u"cups", u"swords", u"pentacles" };
    static const char16_t *const ranks[] = { u"ace", u"two", u"three", u"four", u"five", u"six",
        u"seven", u"eight", u"nine", u"ten", u"page", u"knight", u"queen", u"king" };
    std::vector<Entry> entries;
    // The array index is also the file number, padded to two digits: 7 gives major_arcana/07.webp
    // and "The Chariot". Reordering the titles would mislabel the pictures.
    for (int i = 0; i < 22; ++i)
        entries.push_back({ QStringLiteral("major_arcana/%1.webp").arg(i, 2, 10, QLatin1Char('0')),
            QString::fromUtf16(majors[i]) });
    for (const auto *suit : suits) {
        for (const auto *rank : ranks) {
            const QString s = QString::fromUtf16(suit), r = QString::fromUtf16(rank);
            QString name = r + u" of "_s + s;
            name[0] = name[0].toUpper();
            // Four characters past the start of " of " is the suit's first letter: in "Ace of
            // cups" the match is at 3, so the letter at 7 is raised.
            name[name.indexOf(u" of ") + 4] = name[name.indexOf(u" of ") + 4].toUpper();
            entries.push_back({ u"minor_arcana/"_s + s + u'/' + r + u".webp"_s, name });
        }
    }
    return entries;
}

// Returns a null image after writing the reason to stderr, so one bad file does not stop the
// sheet; both callers test for null.
QImage load(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "nivola-contact-sheet: cannot read %s: %s\n", qPrintable(path),
            qPrintable(reader.errorString()));
    return image;
}

QImage gridSheet(const QString &cardsDir, int width, const QString &filter)
{
    std::vector<Entry> entries;
    for (const auto &e : deckOrder())
        if (filter.isEmpty() || e.file.startsWith(filter))
            entries.push_back(e);
    // The whole deck gives 10 columns and 8 rows; the 14 cards of one suit give 7 columns and 2
    // rows. The row count is rounded up.
    const int columns = entries.size() >= 40 ? 10 : std::min<int>(int(entries.size()), 7);
    const int rows = (int(entries.size()) + columns - 1) / columns;
    const int gap = std::max(6, width / 120);
    // The sizes are whole pixels, rounded down. At 2400 px and 10 columns the gap is 20, cells are
    // 218 wide, pictures 383 high and labels 24, so cellH is 427 and 8 rows make a sheet 3436 px
    // high.
    const int cellW = (width - gap * (columns + 1)) / columns;
    // Multiplies first, since 600 / 341 alone would be cut to 1.
    const int imageH = cellW * 600 / 341;
    const int labelH = std::max(14, cellW / 9);
    const int cellH = imageH + labelH + gap;
    QImage sheet(width, gap + rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(0x3C, 0x3E, 0x48));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(std::max(9, labelH * 2 / 3));
    p.setFont(font);
    for (int i = 0; i < int(entries.size()); ++i) {
        const int x = gap + (i % columns) * (cellW + gap);
        const int y = gap + (i / columns) * cellH;
        const QImage card = load(QDir(cardsDir).filePath(u"512/"_s + entries[i].file));
        // A picture that cannot be loaded shows as a magenta block; its label is still drawn, so
        // the card can be identified.
        if (!card.isNull())
            p.drawImage(QRect(x, y, cellW, imageH),
                card.scaled(cellW, imageH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.fillRect(QRect(x, y, cellW, imageH), Qt::magenta);
        p.setPen(Qt::white);
        p.drawText(
            QRect(x - gap / 2, y + imageH, cellW + gap, labelH), Qt::AlignCenter, entries[i].name);
    }
    return sheet;
}

// One card as the table shows it: a white rounded frame round the picture, the name below.
void drawTableCard(QPainter &p, const QImage &image, const QPoint &at, int width,
    const QString &caption, bool reversed)
{
    QImage scaled = image.scaledToWidth(width, Qt::SmoothTransformation);
    // Mirroring both ways amounts to a half turn.
    if (reversed)
        scaled = scaled.mirrored(true, true);
    // The half-pixel offset centres the 1 px outline on the ring of pixels just outside the
    // picture. The white fill shows through where the picture is transparent.
    const QRectF frame(at.x() - 0.5, at.y() - 0.5, scaled.width() + 1, scaled.height() + 1);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 10, 10);
    p.drawImage(at, scaled);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(at.x() - 40, at.y() + scaled.height() + 4, scaled.width() + 80, 18),
        Qt::AlignHCenter | Qt::AlignTop, caption + (reversed ? u" (R)"_s : QString()));
}

QImage feltSheet(const QString &cardsDir)
{
    const struct
    {
        const char16_t *file;
        const char16_t *name;
        bool reversed;
    } picks[] = { { u"major_arcana/00.webp", u"The Fool", false },
        { u"major_arcana/10.webp", u"Wheel of Fortune", false },
        { u"minor_arcana/cups/ace.webp", u"Ace of Cups", false },
        { u"minor_arcana/swords/seven.webp", u"Seven of Swords", false },
        { u"minor_arcana/pentacles/queen.webp", u"Queen of Pentacles", false },
        { u"major_arcana/16.webp", u"The Tower", true },
        { u"minor_arcana/wands/three.webp", u"Three of Wands", true } };
    const int count = int(std::size(picks));
    // The sheet's width follows the larger step: 40 + 7 * 200 = 1440.
    const int smallStep = 130, largeStep = 200;
    QImage sheet(40 + count * largeStep, 500, QImage::Format_RGB32);
    sheet.fill(QColor(0x1B, 0x7A, 0x3A));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const QImage card
            = load(QDir(cardsDir).filePath(u"1024/"_s + QString::fromUtf16(picks[i].file)));
        // Positions come from i, so a picture that fails to load leaves its place empty and the
        // others stay put.
        if (card.isNull())
            continue;
        const QString name = QString::fromUtf16(picks[i].name);
        // At 683:1200 proportions a 68 px card is about 119 px high, so the small row and its
        // captions end near y 161, above the large row at 180. That row ends near 487 of the
        // sheet's 500.
        drawTableCard(p, card, QPoint(40 + i * smallStep, 20), 68, name, picks[i].reversed);
        drawTableCard(p, card, QPoint(30 + i * largeStep, 180), 162, name, picks[i].reversed);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QGuiApplication is constructed, so this has to come first. A
    // value already set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Lays the card pictures out on one PNG."_s);
    parser.addHelpOption();
    const QCommandLineOption cardsOption(u"cards"_s, u"The deck's picture folder."_s, u"dir"_s);
    const QCommandLineOption outOption(u"out"_s, u"The PNG to write."_s, u"path"_s);
    const QCommandLineOption widthOption(
        u"width"_s, u"Sheet width in pixels."_s, u"px"_s, u"2400"_s);
    const QCommandLineOption feltOption(u"felt"_s, u"A few cards at table sizes on the felt."_s);
    const QCommandLineOption onlyOption(
        u"only"_s, u"Only pictures whose file starts so, e.g. minor_arcana/cups."_s, u"prefix"_s);
    parser.addOptions({ cardsOption, outOption, widthOption, feltOption, onlyOption });
    parser.process(app);
    if (!parser.isSet(cardsOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr,
            "usage: nivola-contact-sheet --cards DIR --out sheet.png "
            "[--width PX] [--felt] [--only PREFIX]\n");
        return 2;
    }
    // A value that is not a number parses as 0 and so becomes 400. The width and --only matter
    // just for the grid; --felt ignores both.
    const int width = std::max(400, parser.value(widthOption).toInt());
    const QImage sheet = parser.isSet(feltOption)
        ? feltSheet(parser.value(cardsOption))
        : gridSheet(parser.value(cardsOption), width, parser.value(onlyOption));
    // Pictures that failed to load do not change the exit code; a failed save gives 1.
    if (!sheet.save(parser.value(outOption), "PNG")) {
        std::fprintf(
            stderr, "nivola-contact-sheet: cannot write %s\n", qPrintable(parser.value(outOption)));
        return 1;
    }
    return 0;
}

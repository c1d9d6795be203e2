// nivola-card-renderer: draws every card picture of the deck and the application icon.

#include "card.h"
#include "icon.h"

#include "deck/deck.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int iconSizes[] = { 16, 24, 32, 48, 64, 128, 256, 512 };

void fail(const QString &message)
{
    std::fprintf(stderr, "nivola-card-renderer: %s\n", qPrintable(message));
}

struct Job
{
    CardFace face;
    QString file;
};

std::optional<CardFace> specFor(const Card &card, QString *error)
{
    static const QStringList suits { u"wands"_s, u"cups"_s, u"swords"_s, u"pentacles"_s };
    static const QStringList ranks { u"ace"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s,
        u"seven"_s, u"eight"_s, u"nine"_s, u"ten"_s, u"page"_s, u"knight"_s, u"queen"_s,
        u"king"_s };
    CardFace face;
    face.name = card.name;
    if (card.arcana == u"major") {
        bool ok = false;
        face.major = true;
        face.number = card.id.toInt(&ok);
        if (!ok || face.number < 0 || face.number > 21) {
            *error = QStringLiteral("card \"%1\" has no major arcana number").arg(card.id);
            return std::nullopt;
        }
        return face;
    }
    const int suit = suits.indexOf(card.suit);
    const int rank = ranks.indexOf(card.rank);
    if (suit < 0 || rank < 0) {
        *error = QStringLiteral("card \"%1\" has an unknown suit or rank").arg(card.id);
        return std::nullopt;
    }
    face.suit = art::Suit(suit);
    face.rank = rank + 1;
    return face;
}

// The card list as the program itself reads it, each card with what the renderer draws.
bool readManifest(const QString &path, std::vector<Job> *jobs)
{
    Deck deck;
    if (!deck.load(path) || deck.cards.isEmpty()) {
        fail(QStringLiteral("manifest %1 lists no cards or cannot be read").arg(path));
        return false;
    }
    for (const auto &card : std::as_const(deck.cards)) {
        QString error;
        const auto face = specFor(card, &error);
        if (!face || card.file.isEmpty() || QDir::isAbsolutePath(card.file)
            || card.file.contains(u"..")) {
            fail(QStringLiteral("manifest %1: %2")
                     .arg(path, error.isEmpty() ? QStringLiteral("bad card entry") : error));
            return false;
        }
        jobs->push_back({ *face, card.file });
    }
    return true;
}

bool loadFonts(const QString &dir)
{
    for (const auto &name : { u"DejaVuSans.ttf"_s, u"DejaVuSerif.ttf"_s, u"DejaVuSerif-Bold.ttf"_s,
             u"Z003-MediumItalic.otf"_s }) {
        const QString path = QDir(dir).filePath(name);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            fail(QStringLiteral("cannot load font %1").arg(path));
            return false;
        }
    }
    return true;
}

// The pictures lie in the output as the manifest lies among the program's data: its deck's
// folder inside the cards folder.
QString deckFolderOf(const QString &manifestPath)
{
    QDir dir = QFileInfo(manifestPath).absoluteDir();
    const QString deck = dir.dirName();
    dir.cdUp();
    return dir.dirName() + u'/' + deck;
}

// Writes an image, making its folder first; returns an error message or an empty string.
QString save(const QImage &image, const QString &path, const char *format, int quality)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder of %1").arg(path);
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nivola-card-renderer"));
    // The deck code's progress lines belong in the program's log, not the build's.
    QLoggingCategory::setFilterRules(u"default.debug=false"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the card pictures and the icon."));
    parser.addHelpOption();
    const QCommandLineOption manifestOption(
        u"manifest"_s, u"The deck's manifest.json."_s, u"path"_s);
    const QCommandLineOption fontsOption(u"fonts"_s, u"Folder holding the fonts."_s, u"dir"_s);
    const QCommandLineOption outOption(u"out"_s, u"Output folder."_s, u"dir"_s);
    parser.addOptions({ manifestOption, fontsOption, outOption });
    parser.process(app);
    if (!parser.isSet(manifestOption) || !parser.isSet(fontsOption) || !parser.isSet(outOption)) {
        fail(QStringLiteral("usage: nivola-card-renderer --manifest PATH --fonts DIR --out DIR"));
        return 2;
    }

    std::vector<Job> cards;
    if (!readManifest(parser.value(manifestOption), &cards))
        return 1;
    if (!loadFonts(parser.value(fontsOption)))
        return 1;
    const QDir out(parser.value(outOption));
    const QString deckFolder = deckFolderOf(parser.value(manifestOption));

    // Every task is independent: one card in both sizes, or the whole icon set.
    std::vector<std::function<QString()>> tasks;
    tasks.emplace_back([&out] {
        const QString error = save(icon::render(1024), out.filePath(u"app-icon.png"_s), "png", -1);
        if (!error.isEmpty())
            return error;
        for (const int size : iconSizes) {
            const QString path = out.filePath(QStringLiteral("icons/%1.png").arg(size));
            const QString sizeError = save(icon::render(size), path, "png", -1);
            if (!sizeError.isEmpty())
                return sizeError;
        }
        return QString();
    });
    for (const auto &job : cards) {
        tasks.emplace_back([&out, &job, &deckFolder] {
            const QImage full = card::render(job.face);
            QString error
                = save(full, out.filePath(deckFolder + u"/1024/"_s + job.file), "webp", 88);
            if (!error.isEmpty())
                return error;
            const QImage half
                = full.scaled(341, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            error = save(half, out.filePath(deckFolder + u"/512/"_s + job.file), "webp", 88);
            if (!error.isEmpty())
                return error;
            // The book's index shows each card at 40 × 70: drawn at twice that for
            // high-density screens, and losslessly, so that its lines stay crisp.
            const QImage thumbnail
                = full.scaled(80, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return save(
                thumbnail, out.filePath(deckFolder + u"/thumbs/"_s + job.file), "webp", 100);
        });
    }

    // The global pool runs one task per core; each hands back its error or an empty string.
    QStringList errors = QtConcurrent::blockingMapped<QStringList>(
        tasks, [](const std::function<QString()> &task) { return task(); });
    errors.removeAll(QString());

    if (!errors.isEmpty()) {
        // One bad output folder fails every file: a few lines say enough.
        errors.sort();
        constexpr int shown = 5;
        for (const auto &error : errors.mid(0, shown))
            fail(error);
        if (errors.size() > shown)
            fail(QStringLiteral("... and %1 more files not written").arg(errors.size() - shown));
        return 1;
    }
    return 0;
}

/*
 * Finds the deck's manifest, parses it and the meanings.json beside it into the card list and the
 * meanings by id, and works out where a card's picture lies. A load runs findManifest() when given
 * no path, then cardsOf(), then meaningsPathFor(). wheelOfFortunePicture() chains the same static
 * steps without touching the deck instance, so it does not depend on a load. Picture lookups share
 * a table of compiled-in paths, guarded by a mutex.
 */
#include "deck/deck.h"

#include "deck/locations.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {

const QString defaultDeckName = QStringLiteral("Rider-Veyle-Ostry");

// A missing key or a value of another type gives an empty string: an id written as the number 10
// reads as empty, so ids have to be quoted in the manifest.
QString stringField(const QJsonObject &object, const QString &key)
{
    const auto value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// The compiled-in resources cannot change while the program runs, and asking the resource system
// costs about 20 µs a path: each is asked once, from whichever thread asks first.
bool compiledInExists(const QString &path)
{
    static QMutex mutex;
    static QHash<QString, bool> known;
    // Held across the file check too, so a second thread asking for the same path waits and then
    // finds the answer.
    const QMutexLocker locker(&mutex);
    auto found = known.constFind(path);
    if (found == known.cend())
        found = known.insert(path, QFile::exists(path));
    // Copied out while the lock is still held: another thread's insert may rehash the table and
    // invalidate the iterator.
    return *found;
}

} // namespace

QString Deck::meaningsPathFor(const QString &manifestPath)
{
    const auto slash = manifestPath.lastIndexOf(QLatin1Char('/'));
    // "a/b/manifest.json" gives "a/b/meanings.json"; "a", having no slash, gives
    // "a/meanings.json".
    const auto folder = slash > 0 ? manifestPath.left(slash) : manifestPath;
    return folder + QStringLiteral("/meanings.json");
}

Deck &Deck::instance()
{
    static Deck deck;
    return deck;
}

bool Deck::findManifest(QString &path)
{
    const auto appDir = Locations::applicationDir();
    const QString relative = QStringLiteral("cards/rider-veyle-ostry/manifest.json");
    // The usual places, with two more folders up from the executable before the data folder.
    auto candidates = Locations::candidates(relative);
    // The data folder is at index 3 of the four usual places. Inserting at 3 moves it to 4, and
    // inserting at 4 moves it to 5, so both inserts depend on the order candidates() returns.
    candidates.insert(3, appDir + QStringLiteral("/../../") + relative);
    candidates.insert(4, appDir + QStringLiteral("/../../../") + relative);
    candidates.append(Locations::besideBookCheckout(relative));
    const auto found = Locations::firstExisting(candidates);
    if (found.isEmpty())
        return false;
    // Written on success alone; a failed search leaves the caller's string as it was.
    path = found;
    return true;
}

bool Deck::load(const QString &manifestPath)
{
    QString path = manifestPath;
    if (path.isEmpty() && !findManifest(path)) {
        qWarning() << "[Deck] manifest not found";
        return false;
    }

    QFile manifestFile(path);
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        qWarning() << "open manifest" << path;
        return false;
    }
    const auto manifest = QJsonDocument::fromJson(manifestFile.readAll());
    manifestFile.close();
    if (!manifest.isObject())
        return false;

    // Name and cards are replaced only from here on: a manifest that cannot be opened or is not a
    // JSON object leaves them untouched.
    const auto root = manifest.object();
    const auto nameValue = root.value(QStringLiteral("name"));
    name = nameValue.isString() ? nameValue.toString() : defaultDeckName;

    cards = cardsOf(root);

    const auto meaningsPath = meaningsPathFor(path);
    QFile meaningsFile(meaningsPath);
    // Meanings are optional: without the file, or when it holds no JSON object, the result still
    // depends on the cards alone.
    if (!meaningsFile.open(QIODevice::ReadOnly)) {
        qDebug() << "[Deck] no meanings.json at" << meaningsPath;
        qDebug() << "[Deck] loaded" << cards.size() << "cards from" << path;
        return !cards.isEmpty();
    }
    const auto meaningsDocument = QJsonDocument::fromJson(meaningsFile.readAll());
    meaningsFile.close();
    if (!meaningsDocument.isObject())
        return !cards.isEmpty();

    const auto meaningsRoot = meaningsDocument.object();
    for (auto it = meaningsRoot.begin(); it != meaningsRoot.end(); ++it) {
        const auto object = it.value().toObject();
        meanings.insert(it.key(),
            CardMeaning { stringField(object, QStringLiteral("upright")),
                stringField(object, QStringLiteral("reversed")) });
    }

    qDebug() << "[Deck] loaded" << cards.size() << "cards," << meanings.size() << "meanings from"
             << path;
    return !cards.isEmpty();
}

QList<Card> Deck::cardsOf(const QJsonObject &manifest)
{
    QList<Card> list;
    const auto entries = manifest.value(QStringLiteral("cards")).toArray();
    for (const auto &entry : entries) {
        // An entry that is not an object still adds a card, with its fields empty, so positions in
        // the list match the manifest's.
        const auto object = entry.toObject();
        list.append(Card { stringField(object, QStringLiteral("id")),
            stringField(object, QStringLiteral("name")),
            stringField(object, QStringLiteral("arcana")),
            stringField(object, QStringLiteral("suit")),
            stringField(object, QStringLiteral("rank")),
            stringField(object, QStringLiteral("file")) });
    }
    return list;
}

// The first match in list order wins, by either test. The pointer leads into the caller's list,
// which has to outlive it unchanged.
const Card *Deck::wheelOfFortune(const QList<Card> &cards)
{
    for (const auto &card : cards) {
        if (card.id == QStringLiteral("10")
            || card.name.contains(QStringLiteral("Wheel"), Qt::CaseInsensitive))
            return &card;
    }
    return nullptr;
}

QString Deck::wheelOfFortunePicture()
{
    QString path;
    if (!findManifest(path))
        return {};
    QFile manifestFile(path);
    if (!manifestFile.open(QIODevice::ReadOnly))
        return {};
    // A manifest that does not parse gives an empty object, hence an empty list and a null wheel.
    // The list is kept in a local because wheel points into it.
    const auto cards = cardsOf(QJsonDocument::fromJson(manifestFile.readAll()).object());
    const auto *wheel = wheelOfFortune(cards);
    return wheel ? imagePathFor(*wheel) : QString();
}

// The pointer leads into the map and holds while the map is left unchanged; null means the id has
// no entry.
const CardMeaning *Deck::meaningFor(const QString &id) const
{
    const auto it = meanings.constFind(id);
    return it == meanings.constEnd() ? nullptr : &it.value();
}

QString Deck::imagePathFor(const Card &card)
{
    const QString deckFolder = QStringLiteral("cards/rider-veyle-ostry/");
    const QString big = QStringLiteral("1024/");
    const QString small = QStringLiteral("512/");
    const QString compiledBig = QStringLiteral(":/") + deckFolder + big + card.file;
    const QString compiledSmall = QStringLiteral(":/") + deckFolder + small + card.file;
    // Every deal and resize asks for its cards' pictures, and the compiled-in ones nearly always
    // answer: the folders after them are only spelled out when they do not.
    for (const auto &compiled : { compiledBig, compiledSmall }) {
        if (compiledInExists(compiled))
            return compiled;
    }
    // The usual places after the compiled-in ones, the large picture before the small in each.
    QStringList folders;
    // The compiled-in place, first in the list, was asked above, so mid(1) skips it. Three places
    // in two sizes and the checkout in two make eight paths.
    for (const auto &place : Locations::candidates(deckFolder).mid(1)) {
        for (const auto &size : { big, small })
            folders.append(place + size + card.file);
    }
    for (const auto &size : { big, small })
        folders.append(Locations::besideBookCheckout(deckFolder + size + card.file));
    const auto found = Locations::firstExisting(folders);
    // When no picture is found the large compiled-in path is returned, so the caller gets a path
    // that fails to load, not an empty one.
    return found.isEmpty() ? compiledBig : found;
}

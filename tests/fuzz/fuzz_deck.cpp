// The deck loader on any manifest and meanings: the input is the manifest, then optionally a
// line "====" and the meanings. Both are written where the program looks beside its executable
// (the application-directory seam) and loaded from there.

#include "fuzzcheck.h"

#include "deck/deck.h"
#include "deck/locations.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// The newlines on both sides belong to the separator: "{}\n====\n[]" splits into the manifest "{}"
// and the meanings "[]", while a "====" on the very first line does not split.
const QByteArray separator("\n====\n");

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(contents) == contents.size();
}

struct Folder
{
    Folder()
    {
        silenceQtMessages();
        // The override comes first because deckDir() builds its path from the application
        // directory.
        Locations::overrideApplicationDir(dir.path());
        QDir().mkpath(deckDir());
    }
    QString deckDir() const
    {
        return Locations::applicationDir() + QStringLiteral("/cards/rider-veyle-ostry");
    }
    QTemporaryDir dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Folder folder;
    // Wraps the fuzzer's bytes without copying them, so this array must not outlive the call.
    const auto input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto split = input.indexOf(separator);
    const auto manifest = split < 0 ? input : input.left(split);
    const auto meanings = split < 0 ? QByteArray() : input.mid(split + separator.size());

    const auto manifestPath = folder.deckDir() + QStringLiteral("/manifest.json");
    const auto meaningsPath = folder.deckDir() + QStringLiteral("/meanings.json");
    FUZZ_CHECK(writeFile(manifestPath, manifest));
    // The folder serves every input of the run, so meanings written for an earlier one have to go.
    if (split < 0)
        QFile::remove(meaningsPath);
    else
        FUZZ_CHECK(writeFile(meaningsPath, meanings));

    auto &deck = Deck::instance();
    // The deck is one shared object; without clearing it, cards left from an earlier input could
    // blur the check on loaded below.
    deck.cards.clear();
    deck.meanings.clear();
    const bool loaded = deck.load(manifestPath);
    FUZZ_CHECK(loaded == !deck.cards.isEmpty());
    for (const auto &card : std::as_const(deck.cards)) {
        Deck::imagePathFor(card);
        const auto *meaning = deck.meaningFor(card.id);
        FUZZ_CHECK(!meaning || deck.meanings.contains(card.id));
    }
    return 0;
}

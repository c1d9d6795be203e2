// A book page of any text: its heading and heading key, the card entry taken from it and the
// index preparation, which every page of the book and every page a user adds goes through.

#include "fuzzcheck.h"

#include "book/bookindex.h"
#include "book/bookpages.h"
#include "book/cardentry.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    [[maybe_unused]] static const bool silenced = (silenceQtMessages(), true);
    const auto page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const auto heading = BookPages::heading(page);
    const auto key = BookPages::headingKey(page);
    // A page without a heading pair has no key.
    FUZZ_CHECK(key.has_value() || heading.isEmpty());

    const auto entry = CardEntry::fromPage(page);
    FUZZ_CHECK(entry.title == heading);
    FUZZ_CHECK(entry.body == entry.body.trimmed());
    CardEntry::picturePath(entry.pictureSource, QStringLiteral(":/html/page.htm"));
    CardEntry::picturePath(entry.pictureSource, QStringLiteral("/nonexistent/book/page.htm"));

    const auto resourceIndex = BookIndex::prepare(page, QStringLiteral(":/html/index.html"));
    FUZZ_CHECK(!resourceIndex.html.contains(QStringLiteral("../cards/")));
    BookIndex::prepare(page, QStringLiteral("/nonexistent/book/index.html"));
    return 0;
}

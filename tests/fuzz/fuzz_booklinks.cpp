// The link and path rules: the input's first line is a link as the panel reports it, the second
// the document's base URL and the third the page of the open card entry, where a leading "@"
// stands for a small book folder on disk. Each goes through the rules that turn paths into URLs
// and links into the file they name.

#include "fuzzcheck.h"

#include "book/bookurl.h"
#include "book/cardentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>

namespace {

// A two-page book on disk, for the rule that lets a page reach its neighbours by bare names.
struct Book
{
    Book()
    {
        silenceQtMessages();
        for (const auto *name : { "the-fool.htm", "index.html" }) {
            QFile page(dir.filePath(QString::fromLatin1(name)));
            if (page.open(QIODevice::WriteOnly))
                page.write("<h2>Page</h2>");
        }
    }
    QTemporaryDir dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Book book;
    const auto lines
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    const auto link = lines.value(0);
    const QUrl base(lines.value(1));
    auto currentPage = lines.value(2);
    if (currentPage.startsWith(u'@'))
        currentPage = book.dir.path() + currentPage.mid(1);

    const auto url = pathToUrl(link);
    if (link.startsWith(u':'))
        FUZZ_CHECK(url.scheme() == QStringLiteral("qrc"));
    localPathForUrl(url);
    CardEntry::picturePath(
        link, currentPage.isEmpty() ? QStringLiteral(":/html/x.htm") : currentPage);

    const QUrl clicked(link);
    const auto target = resolveLink(clicked, base, currentPage);
    // A target inside the book is a file that exists; anything else goes to the desktop.
    FUZZ_CHECK(target.localFile.isEmpty() || QFile::exists(target.localFile));
    if (!clicked.isRelative() || clicked.isEmpty() || !base.isValid())
        FUZZ_CHECK(target.url == clicked);
    return 0;
}

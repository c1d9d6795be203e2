/*
 * Builds the ordered paths where a data file may lie and picks the first that exists, starting
 * from an executable folder that one process-wide string can replace.
 */
#include "deck/locations.h"

#include "appconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace Locations {

namespace {
// No lock guards this string, so it may be changed only while no other thread is searching.
QString &applicationDirOverride()
{
    static QString dir;
    return dir;
}
} // namespace

QString applicationDir()
{
    const auto &dir = applicationDirOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void overrideApplicationDir(const QString &dir)
{
    applicationDirOverride() = dir;
}

QString developmentDir()
{
    return QString::fromUtf16(AppConfig::developmentDir);
}

QStringList candidates(const QString &relative)
{
    const auto appDir = applicationDir();
    // Deck relies on these positions: it skips the first and inserts before the fourth.
    return { u":/"_s + relative, appDir + u"/../Resources/"_s + relative,
        appDir + u"/"_s + relative, developmentDir() + u"/"_s + relative };
}

QString besideBookCheckout(const QString &relative)
{
    // From "/src/a/b/c/d/e" this gives "/src/book/" and the relative name.
    return QDir::cleanPath(applicationDir() + u"/../../../../../book/"_s + relative);
}

QString firstExisting(const QStringList &candidates)
{
    for (const auto &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace Locations

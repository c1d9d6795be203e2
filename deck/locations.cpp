#include "deck/locations.h"

#include "appconfig.h"

#include <QCoreApplication>
#include <QFile>

namespace Locations {

namespace {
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

QString firstExisting(const QStringList &candidates)
{
    for (const auto &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace Locations

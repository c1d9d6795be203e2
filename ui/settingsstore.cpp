#include "ui/settingsstore.h"

#include "appconfig.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {
QString organization()
{
    return QString::fromUtf16(AppConfig::appId);
}
} // namespace

namespace SettingsStore {

bool readBool(const QString &key)
{
    const QSettings settings(organization(), u"NivolaTarot"_s);
    return settings.value(key, false).toBool();
}

void writeBool(const QString &key, bool value)
{
    QSettings settings(organization(), u"NivolaTarot"_s);
    settings.setValue(key, value);
}

} // namespace SettingsStore

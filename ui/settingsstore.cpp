#include "ui/settingsstore.h"

#include "appconfig.h"

#include <QDebug>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {
QString organization()
{
    return QString::fromUtf16(AppConfig::appId);
}

// Whether the last save failed: a store that cannot be written is reported once, and again
// only after a save has gone through in between.
bool &saveFailing()
{
    static bool failing = false;
    return failing;
}
} // namespace

namespace SettingsStore {

bool readBool(const QString &key)
{
    const QSettings settings(organization(), u"NivolaTarot"_s);
    const auto value = settings.value(key);
    // Only what writeBool stores counts: a hand-edited "banana" must not read as true.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.typeId() == QMetaType::QString && value.toString() == u"true"_s;
}

void writeBool(const QString &key, bool value)
{
    QSettings settings(organization(), u"NivolaTarot"_s);
    settings.setValue(key, value);
    settings.sync();
    const bool failed = settings.status() != QSettings::NoError;
    if (failed && !saveFailing()) {
        qWarning() << "[Settings] cannot save to" << settings.fileName()
                   << "- the switches keep their positions only until the program ends";
    }
    saveFailing() = failed;
}

} // namespace SettingsStore

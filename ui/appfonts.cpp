#include "ui/appfonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace {

QString familyOf(int fontId, const QString &fallback)
{
    if (fontId == -1)
        return fallback;
    const auto families = QFontDatabase::applicationFontFamilies(fontId);
    return families.isEmpty() ? fallback : families.first();
}

} // namespace

void setupApplicationFonts(QApplication &app, const FontResources &fonts)
{
    const int sansId = QFontDatabase::addApplicationFont(fonts.sans);
    const int serifId = QFontDatabase::addApplicationFont(fonts.serif);
    QFontDatabase::addApplicationFont(fonts.serifBold);
    const int scriptId = QFontDatabase::addApplicationFont(fonts.script);

    const auto sans = familyOf(sansId, u"DejaVu Sans"_s);
    const auto serif = familyOf(serifId, u"DejaVu Serif"_s);
    const auto script = familyOf(scriptId, u"Z003"_s);

    QFont font(sans);
    font.setPointSize(11);
    QApplication::setFont(font);

    app.setProperty("fontSansFamily", sans);
    app.setProperty("fontSerifFamily", serif);
    app.setProperty("fontScriptFamily", script);
}

/*
 * Registers four font files with Qt, reads back the family name for three of them, or takes a
 * fixed name instead, and sets the default font and the application's properties from those names.
 */
#include "ui/appfonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

using namespace Qt::Literals::StringLiterals;

namespace {

QString familyOf(int fontId, const QString &fallback)
{
    // Qt returns -1 for a font it could not load, so a bad file leads to the fallback name, not an
    // error.
    if (fontId == -1)
        return fallback;
    const auto families = QFontDatabase::applicationFontFamilies(fontId);
    return families.isEmpty() ? fallback : families.first();
}

// A compiled-in font is handed to the font database where it lies: reading it into memory first
// costs more at start-up than the font database's own parsing of it.
int addApplicationFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.data()) {
        // fromRawData does not copy, so the bytes must outlive the font; compiled-in data outlives
        // the local QResource.
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

void setupApplicationFonts(QApplication &app, const FontResources &fonts)
{
    const int sansId = addApplicationFont(fonts.sans);
    const int serifId = addApplicationFont(fonts.serif);
    // The id is not kept, as no family name is published for the bold face.
    addApplicationFont(fonts.serifBold);
    const int scriptId = addApplicationFont(fonts.script);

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

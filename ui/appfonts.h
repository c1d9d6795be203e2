#pragma once

#include <QString>

class QApplication;

// The four fonts that ship with the program.
struct FontResources
{
    QString sans = QStringLiteral(":/assets/DejaVuSans.ttf");
    QString serif = QStringLiteral(":/assets/DejaVuSerif.ttf");
    QString serifBold = QStringLiteral(":/assets/DejaVuSerif-Bold.ttf");
    QString script = QStringLiteral(":/assets/Z003-MediumItalic.otf");
};

// Registers the fonts, publishes the three family names as properties of the application
// (fontSansFamily, fontSerifFamily, fontScriptFamily) and makes the sans family at 11 pt the
// default font.
void setupApplicationFonts(QApplication &app, const FontResources &fonts = {});

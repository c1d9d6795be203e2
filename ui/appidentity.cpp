#include "ui/appidentity.h"

#include "appconfig.h"
#include "ui/lazyicon.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

void setupApplicationIdentity(QApplication &app)
{
    Q_UNUSED(app)
    QCoreApplication::setApplicationName(u"Nivola Tarot"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf16(AppConfig::version));
    QCoreApplication::setOrganizationName(u"nivola"_s);
    QCoreApplication::setOrganizationDomain(QString::fromUtf16(AppConfig::appId));
    // Decoded when the platform first draws it, not before the window is even built.
    QGuiApplication::setWindowIcon(lazyIcon(u":/app-icon.png"_s));
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(AppConfig::appId));
}

QIcon windowSizedIcon()
{
    QStringList files;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        files.append(u":/icons/%1.png"_s.arg(size));
    return lazyIcon(files);
}

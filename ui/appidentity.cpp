#include "ui/appidentity.h"

#include "appconfig.h"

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
    QGuiApplication::setWindowIcon(QIcon(u":/app-icon.png"_s));
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(AppConfig::appId));
}

#include "deck/picturecache.h"
#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/fontconfigahead.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char *argv[])
{
    FontConfigAhead fontConfig;
    QApplication app(argc, argv);
    // After the window, before the application object: the pictures' helpers read files through
    // the application's image plugins, and their pixmaps need it.
    const auto finishPictures = qScopeGuard([] { PictureCache::instance().finish(); });
    setupApplicationIdentity(app);
    MainWindow::startDecodingIdleCardAhead();
    fontConfig.wait();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

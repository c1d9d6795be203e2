#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/cardpictures.h"
#include "ui/fontconfigahead.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigAhead fontConfig;
    QApplication app(argc, argv);
    // After the window, before the application object: its jobs read files through the
    // application's image plugins, and its pixmaps need it.
    CardPictures pictures;
    setupApplicationIdentity(app);
    fontConfig.wait();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

#include "deck/deck.h"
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
    // The idle card is the first picture on the table: decoded while the window is built.
    pictures.fetch(Deck::wheelOfFortunePicture());
    fontConfig.wait();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

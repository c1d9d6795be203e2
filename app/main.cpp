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
    // The idle card is the first picture on the table. On X11 building and showing the window
    // takes long enough for the pool to decode it first, 12–15 ms of the start there; where the
    // window asks sooner, it decodes the picture itself and the pool's is dropped.
    pictures.fetch(Deck::wheelOfFortunePicture());
    setupApplicationIdentity(app);
    fontConfig.wait();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

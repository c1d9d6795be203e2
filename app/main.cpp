#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/fontconfigahead.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigAhead fontConfig;
    QApplication app(argc, argv);
    setupApplicationIdentity(app);
    MainWindow::startDecodingIdleCardAhead();
    fontConfig.wait();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

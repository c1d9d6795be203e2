#include "ui/appfonts.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplicationIdentity(app);
    MainWindow::startDecodingIdleCardAhead();
    setupApplicationFonts(app);

    MainWindow window;
    window.show();
    return app.exec();
}

// Fitting the felt's overlays and laying the table out at show, at resizes and on a move to
// another screen.

#include "ui/mainwindow.h"

#include "ui/feltview.h"
#include "ui/stacking.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>

void MainWindow::fitOverlays()
{
    if (!felt)
        return;
    const int w = felt->width();
    const int h = felt->height();
    if (cardLayer)
        cardLayer->setGeometry(0, 0, w, h);
    if (controlsBar) {
        controlsBar->setGeometry(0, std::max(0, h - 96), w, 80);
        raiseIfCovered(controlsBar);
    }
}

void MainWindow::fitTable()
{
    fitOverlays();
    if (felt->height() > 200)
        table->layOut();
}

void MainWindow::settleAfterShow()
{
    if (!felt || !cardLayer)
        return;
    // Too small to hold a spread yet: the felt's next resize settles it, whatever its height.
    if (felt->height() < 200) {
        settleOnFeltResize = true;
        return;
    }
    fitOverlays();
    table->layOut();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The layouts have given the felt its size by now; a window system that configures the
    // window later resizes it, and the resize lays the table out again.
    settleAfterShow();
    followScreen();
    // The deck's pictures are brought once the window has kept its size for a moment: shortly
    // after the start, where a deal may soon follow, and longer after a resize, which may be a
    // step of a drag. Not at once: the first frame would share the processor with them.
    startAfterRest(sizeKept, 200, [this] { prefetchPictures(); });
}

// The pictures are drawn at the device pixels of the screen the window is on: a move to a screen
// of another ratio draws them again.
void MainWindow::followScreen()
{
    auto *handle = windowHandle();
    if (!handle)
        return;
    connect(
        handle, &QWindow::screenChanged, this, &MainWindow::screenChanged, Qt::UniqueConnection);
    screenChanged(handle->screen());
}

void MainWindow::screenChanged(QScreen *screen)
{
    if (screen != watchedScreen) {
        if (watchedScreen)
            disconnect(watchedScreen, nullptr, this, nullptr);
        watchedScreen = screen;
        // A screen's ratio can change while the window stays on it.
        if (screen) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                &MainWindow::followDevicePixelRatio);
            connect(screen, &QScreen::geometryChanged, this, &MainWindow::followDevicePixelRatio);
        }
    }
    followDevicePixelRatio();
}

void MainWindow::followDevicePixelRatio()
{
    const auto ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, shownRatio))
        return;
    const auto bookPlace = navigator.place();
    const bool bookDrawnAtOldRatio = shownRatio != 0 && bookPlace;
    shownRatio = ratio;
    table->refreshPictures();
    // The book's pictures were put into its document at the old ratio.
    if (bookDrawnAtOldRatio) {
        const auto scrolled = detailBrowser->verticalScrollBar()->value();
        showBookPlace(*bookPlace);
        detailBrowser->verticalScrollBar()->setValue(scrolled);
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!felt)
        return;
    windowSizeLaidOut = size();
    fitTable();
    // Once the user has stopped resizing, not at every step of a drag; soon enough that a deal
    // that follows a maximise finds them.
    startAfterRest(sizeKept, 400, [this] { prefetchPictures(); });
}

// The felt follows the window's size, and its layout's: the window's own resize lays the table
// out for the first; a change of the layout alone (the window keeping its size) is met here.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == felt && event->type() == QEvent::Resize) {
        if (settleOnFeltResize) {
            settleOnFeltResize = false;
            fitOverlays();
            table->layOut();
        } else if (isVisible() && size() == windowSizeLaidOut) {
            fitTable();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

#pragma once

class QApplication;
class QIcon;

// Name, version, organization and icon of the program.
void setupApplicationIdentity(QApplication &app);

// The application's icon in the sizes a title bar, a task bar or a window switcher draws, for the
// main window. On X11 Qt hands the server every size of a window's icon, and a window without an
// icon of its own was given the application's 1024 × 1024 picture twice: the second 4 MB, and the
// window manager's work on it, held the first frame back by about 15 ms.
QIcon windowSizedIcon();

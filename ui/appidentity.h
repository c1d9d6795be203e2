#pragma once

class QApplication;
class QIcon;

// Name, version, organization and icon of the program.
void setupApplicationIdentity(QApplication &app);

// The application's icon in the sizes a title bar, a task bar or a window switcher draws, for the
// main window. A window without an icon of its own uses the application's 1024 × 1024 picture:
// on X11 Qt sent it to the server a second time, 4 MB more for the server and the window manager
// before the first frame; on Wayland Qt's own title bar decoded it to draw it small. Each cost
// about 10–15 ms of the start.
QIcon windowSizedIcon();

#pragma once

class QApplication;

// Name, version, organization and icon of the program.
void setupApplicationIdentity(QApplication &app);

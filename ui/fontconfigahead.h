#pragma once

#include <thread>

// Reads the system's font configuration on a helper thread while the application object is
// made. The font database's first use reads it otherwise, on the window's thread, between the
// application object and the window: about 9 ms of every start. Made on main's first line,
// before anything that may use fonts; wait() before registering the fonts.
class FontConfigAhead
{
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead &) = delete;
    FontConfigAhead &operator=(const FontConfigAhead &) = delete;

    // Returns once the configuration is read; the font database then finds it ready instead of
    // reading it a second time.
    void wait();

private:
    std::thread reading;
};

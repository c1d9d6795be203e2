#pragma once

class QPainter;

// The pictures inside the card frame. Each draws into the logical box (0, 0)–(500, 720);
// the caller has set the transform and the clip and turned antialiasing on.
namespace scenes {

// Major arcana 0 to 10, in majors_a.cpp.
void drawMajorA(int number, QPainter &painter);
// Major arcana 11 to 21, in majors_b.cpp.
void drawMajorB(int number, QPainter &painter);

inline void drawMajor(int number, QPainter &painter)
{
    if (number <= 10)
        drawMajorA(number, painter);
    else
        drawMajorB(number, painter);
}

} // namespace scenes

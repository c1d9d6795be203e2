#pragma once

#include <QImage>

namespace icon {

// The application icon drawn directly at size x size; small sizes get a simpler design so that
// they stay crisp.
QImage render(int size);

} // namespace icon

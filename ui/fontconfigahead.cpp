#include "ui/fontconfigahead.h"

#include <fontconfig/fontconfig.h>

// The library reads its configuration once per process, whichever thread asks first.
FontConfigAhead::FontConfigAhead() : reading([] { FcInit(); }) { }

FontConfigAhead::~FontConfigAhead()
{
    wait();
}

void FontConfigAhead::wait()
{
    if (reading.joinable())
        reading.join();
}

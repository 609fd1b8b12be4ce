#include "widgets/Artwork.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitialiseResources()
{
    Q_INIT_RESOURCE(norvik);
    Q_INIT_RESOURCE(glyphs);
}

namespace norvik {

void RegisterArtwork()
{
    static const bool registered = [] {
        InitialiseResources();
        return true;
    }();
    (void)registered;
}

} // namespace norvik

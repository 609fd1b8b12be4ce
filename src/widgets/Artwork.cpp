/*
 * Registers the compiled-in pictures and loads the icon sheet from them.
 */
#include "widgets/Artwork.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitialiseResources()
{
    Q_INIT_RESOURCE(norvik);
    Q_INIT_RESOURCE(glyphs);
    Q_INIT_RESOURCE(icons);
}

namespace norvik {

void RegisterArtwork()
{
    // A local static is initialised once, on the first call, even with several threads.
    static const bool registered = [] {
        InitialiseResources();
        return true;
    }();
    (void)registered;
}

QImage IconSheet()
{
    // Must come before the path is looked up, or the image would be null.
    RegisterArtwork();
    return QImage(QStringLiteral(":/icons/Icons.png"));
}

} // namespace norvik

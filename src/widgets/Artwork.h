#pragma once

class QImage;

namespace norvik {

// Makes the program's pictures (":/norvik/...", ":/glyphs/...", ":/icons/...") available.
// The resources are compiled into a static library, so they are registered by hand;
// calling it again does nothing.
void RegisterArtwork();

// The icon sheet: 472 × 60, a 16 × 20 icon every 19 pixels, craft types then object
// icons; rows rebel, imperial, other.
QImage IconSheet();

} // namespace norvik

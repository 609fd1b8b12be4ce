#pragma once

namespace norvik {

// Makes the program's pictures (":/norvik/...", ":/glyphs/...") available. The resources
// are compiled into a static library, so they are registered by hand; calling it again
// does nothing.
void RegisterArtwork();

} // namespace norvik

/*
 * Forwards the request to LibraryWindow with the stored parts and parent.
 */
#include "library/LibraryWindowOpener.h"

#include "library/LibraryWindow.h"

namespace norvik {

void LibraryWindowOpener::OpenLibraryWindow() { LibraryWindow::OpenLibraryWindow(parts_, parent_); }

} // namespace norvik

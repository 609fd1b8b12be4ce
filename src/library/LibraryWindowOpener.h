#pragma once

#include "app/LibraryWindowLink.h"

class QWidget;

namespace norvik {

struct ProgramParts;

// Opens the library window over the main window for the program's mission and library.
class LibraryWindowOpener : public LibraryWindowLink {
public:
    explicit LibraryWindowOpener(ProgramParts& parts) : parts_(parts) { }
    void SetParent(QWidget* parent) { parent_ = parent; }
    void OpenLibraryWindow() override;

private:
    ProgramParts& parts_;
    QWidget* parent_ = nullptr;
};

} // namespace norvik

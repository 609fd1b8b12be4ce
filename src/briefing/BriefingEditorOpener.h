#pragma once

#include "app/BriefingEditorLink.h"

class QWidget;

namespace norvik {

struct ProgramParts;

// Opens the briefing editor over the main window for the program's mission.
class BriefingEditorOpener : public BriefingEditorLink {
public:
    explicit BriefingEditorOpener(ProgramParts& parts) : parts_(parts) { }
    void SetParent(QWidget* parent) { parent_ = parent; }
    void OpenBriefingEditor(MissionSaving& saving) override;

private:
    ProgramParts& parts_;
    QWidget* parent_ = nullptr;
};

} // namespace norvik

#pragma once

#include "app/BriefingEditorLink.h"

class QWidget;

namespace norvik {

struct ProgramParts;

// Opens the briefing editor over the main window for the program's mission.
class BrfEditorLink : public BriefingEditorLink {
public:
    explicit BrfEditorLink(ProgramParts& parts) : parts_(parts) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void OpenBriefingEditor(MissionSaving& saving) override;

private:
    ProgramParts& parts_;
    QWidget* parent_ = nullptr;
};

} // namespace norvik

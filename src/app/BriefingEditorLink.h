#pragma once

namespace norvik {

// The mission's save commands as the briefing editor reaches them: those of the main
// window, so that its title follows.
class MissionSaving {
public:
    virtual ~MissionSaving() = default;
    virtual void SaveMission() = 0;
    virtual void SaveMissionAs() = 0;
};

// The briefing editor as the main window sees it, so that it never knows the window.
class BriefingEditorLink {
public:
    virtual ~BriefingEditorLink() = default;
    // The "Briefings" button: the editor opens modally for the open mission.
    virtual void OpenBriefingEditor(MissionSaving& saving) = 0;
};

} // namespace norvik

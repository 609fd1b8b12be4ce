#pragma once

#include "briefing/BriefingDocument.h"

namespace norvik {

struct MissionModel;

// The starting briefing of a mission: its flight groups and objects as map flight groups,
// the default layout blocks, two pages, texts 10 and 11 with the hint announcement, and
// zeros in every part carried through.
BriefingContent NewBriefingContent(const MissionModel& mission);

// Makes the document the new briefing of the mission, named "Unnamed.brf".
void NewBriefing(BriefingDocument& document, const MissionModel& mission);

// The page "Add a new Page" appends: title text 1 and text 2 on a full page of text.
BriefingPage NewPage();
// The page "Add a Hint Page" appends: the hint texts 10 and 11, then after a click text 2.
BriefingPage HintPage();

// Whether text number (1-based) still holds the announcement a new briefing writes for its
// hint page.
bool IsHintAnnouncement(int number, const BriefingText& text);

// Append the page and make it current.
void AddNewPage(BriefingDocument& document);
void AddHintPage(BriefingDocument& document);

} // namespace norvik

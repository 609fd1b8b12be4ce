#pragma once

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingMapEdits.h"
#include "briefing/BriefingScene.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace norvik {

class BriefingPlayback;
class Prompts;

// The insert buttons of the tool bar: where an instruction goes, the one a button makes,
// and how an insert on the preview ends. On tab "Page" an insert is one step; on the
// preview an instruction with an insert mode stays open until "Done" or "Cancel".

struct InsertPlace {
    std::size_t Row = 0;
    std::uint16_t Time = 0;
};

// On tab "Page": at the selected row (the top when none is), at the time of the row
// above it, 0 at the top.
InsertPlace PageInsertPlace(const BriefingDocument& document);
// On the preview: at the playback's insert row, at its current time kept within 0..9998.
InsertPlace PreviewInsertPlace(const BriefingPlayback& playback);

// Opens the insert of a button's code at the place (BeginInsert): the box and tag
// buttons (FirstBoxCode, FirstTagCode) take the box or tag that follows those of the rows
// above, which "Done" keeps, as nothing above the row changes while an insert is open.
// The instruction put in, or nothing when the page refused it (no gesture is then open).
std::optional<BriefingInstruction> BeginButtonInsert(BriefingDocument& document, std::uint16_t code, InsertPlace place,
                                                     Prompts& prompts);

// The insert modes whose value is an item of the insert's choice box (texts, boxes, tags).
bool ChoosesItem(InsertMode mode);

// What an insert on the preview takes on "Done": the view the preview shows (a zoom
// stores its zoom, a Move Map the map point at the centre of its pan) and the item of the
// insert's choice box (texts, boxes and tags).
struct InsertChoices {
    PlaybackPicture View;
    int ScreenScale = 0;
    int Item = 0;
};

// Ends the open insert of the selected row with what was chosen, as the instruction's
// insert mode says, and commits it.
bool FinishInsert(BriefingDocument& document, const InsertChoices& choices);

// A click on the map while a tag insert is open: the selected tag takes the point and the
// chosen tag; the insert stays open.
void PlaceTag(BriefingDocument& document, MapPoint point, int item);

} // namespace norvik

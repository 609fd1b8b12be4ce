/*
 * Applies a click on a list row to the model: mode, selection, then current item. Both public
 * functions run the same steps on their own list's fields, and PlaceChanged comes last, when all
 * of them are set.
 */
#include "model/RowClicks.h"

#include "model/MissionDocument.h"

#include <algorithm>
#include <utility>

namespace norvik {

namespace {

// The rule both lists share: the list's mode, then the focused row as the current item.
void Click(MissionDocument& document, bool flightGroups, int focusedRow, RowSelection selected)
{
    MissionModel& model = document.CommandModel();
    // Must be read before the next line overwrites the mode.
    const bool switched = model.FGMode != flightGroups;
    model.FGMode = flightGroups;
    (flightGroups ? model.SelectedFGs : model.SelectedObjects) = std::move(selected);
    const std::size_t count = flightGroups ? model.MissionFGs.size() : model.MissionObjects.size();
    int& current = flightGroups ? model.CurrentFG : model.CurrentObject;
    bool& itemChanged = flightGroups ? model.FGChanged : model.ObjectChanged;
    if (count > 0) {
        const int last = static_cast<int>(count) - 1;
        // Pulls a current row past the end back in: with five rows, 7 becomes 4. A focused row of
        // -1 counts as row 0. An empty list leaves the current row alone.
        current = std::min(current, last);
        const int focused = std::clamp(focusedRow, 0, last);
        if (switched || focused != current || focused == 0) {
            current = focused;
            itemChanged = false;
        }
    }
    document.PlaceChanged();
}

} // namespace

void ClickFGRow(MissionDocument& document, int focusedRow, RowSelection selected)
{
    Click(document, true, focusedRow, std::move(selected));
}

void ClickObjectRow(MissionDocument& document, int focusedRow, RowSelection selected)
{
    Click(document, false, focusedRow, std::move(selected));
}

} // namespace norvik

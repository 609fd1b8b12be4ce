/*
 * Turns a key code and its modifiers into at most one map action by searching constant tables in
 * order of priority. A hit in the first table ends the search, so a key listed there hides the
 * same key in the other two. Otherwise the modifiers choose one of the two remaining tables.
 */
#include "map/MapKeys.h"

#include <algorithm>
#include <iterator>

namespace norvik {

namespace {

struct KeyEntry {
    int Key;
    MapKeyAction Action;
};

constexpr KeyEntry AnyModifierKeys[] = {
    {'1', {MapAction::SetPaletteTeam, 0}}, {'2', {MapAction::SetPaletteTeam, 1}}, {'3', {MapAction::SetPaletteTeam, 2}},
    {'4', {MapAction::SetPaletteTeam, 3}}, {'P', {MapAction::TogglePalette}},
};

constexpr KeyEntry CtrlKeys[] = {
    {'S', {MapAction::Save}},
    {'A', {MapAction::SaveAs}},
    {'I', {MapAction::ToggleWireframes}},
    {'G', {MapAction::ToggleGrid}},
};

constexpr KeyEntry PlainKeys[] = {
    {MapKeyCode::Enter, {MapAction::CentreOnOrigin}},
    {MapKeyCode::Space, {MapAction::ShowAll}},
    {MapKeyCode::F1, {MapAction::SetView, 0}},
    {MapKeyCode::F2, {MapAction::SetView, 1}},
    {MapKeyCode::F3, {MapAction::SetView, 2}},
    {'A', {MapAction::ZoomTo, 400}},
    {'S', {MapAction::ZoomTo, 16}},
    {'C', {MapAction::ToggleCurrOnly}},
    {'F', {MapAction::CentreOnSelFG}},
    {'H', {MapAction::ToggleLinkHyp}},
    {'L', {MapAction::ToggleLockStart1}},
    {'N', {MapAction::ToggleNames}},
    {'W', {MapAction::CycleWaypoints}},
    {'Z', {MapAction::KeyZoomIn}},
    {'X', {MapAction::KeyZoomOut}},
    {MapKeyCode::EqualsPlus, {MapAction::ZoomIn}},
    {MapKeyCode::Minus, {MapAction::ZoomOut}},
    {MapKeyCode::Delete, {MapAction::DeleteSelectedFG}},
};

// Gives a copy of the first entry whose key matches, so a second entry for the same key in one
// table would never be reached. No match gives an empty optional.
template <std::size_t N> std::optional<MapKeyAction> Find(const KeyEntry (&table)[N], int key)
{
    const KeyEntry* entry =
        std::find_if(std::begin(table), std::end(table), [key](const KeyEntry& e) { return e.Key == key; });
    if (entry == std::end(table))
        return std::nullopt;
    return entry->Action;
}

} // namespace

MapKeyResult MapKeyLookup(int key, KeyModifiers modifiers)
{
    if (const std::optional<MapKeyAction> action = Find(AnyModifierKeys, key))
        return {action};
    const bool ctrlAlone = modifiers.Ctrl && !modifiers.Shift && !modifiers.Alt;
    // The two tables are never tried in turn: Ctrl+F finds nothing, while Ctrl+Shift+S reads the
    // plain table and gives ZoomTo 16.
    return {ctrlAlone ? Find(CtrlKeys, key) : Find(PlainKeys, key)};
}

} // namespace norvik

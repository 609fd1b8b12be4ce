/*
 * Checks the lookup that turns a key code and its modifiers into a map action, with one table of
 * cases run through a single loop. The modifiers choose which set of keys applies, so the same
 * letter appears several times with different results. A key without a meaning gives an empty
 * action, not a special value.
 */
#include "map/MapKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace norvik {
namespace {

// The flags are positional, in the order Shift, Ctrl, Alt. Three bools swap without a compile
// error, so a change to the order of KeyModifiers would silently alter these constants.
constexpr KeyModifiers None{};
constexpr KeyModifiers Ctrl{false, true, false};
constexpr KeyModifiers Shift{true, false, false};
constexpr KeyModifiers Alt{false, false, true};
constexpr KeyModifiers CtrlShift{true, true, false};
constexpr KeyModifiers CtrlAlt{false, true, true};

struct KeyCase {
    int Key;
    KeyModifiers Modifiers;
    // Empty when the combination does nothing on the map.
    std::optional<MapKeyAction> Expected;
};

TEST(MapKeyLookup, EachKeyWithItsModifiersFindsItsTable)
{
    // Digits set the palette team whatever the modifiers in these rows, numbered from 0, so '1'
    // gives team 0. Function keys count the same way: F3 gives view 2.
    const KeyCase cases[] = {
        {'1', Ctrl, MapKeyAction{MapAction::SetPaletteTeam, 0}},
        {'4', CtrlShift, MapKeyAction{MapAction::SetPaletteTeam, 3}},
        {'3', None, MapKeyAction{MapAction::SetPaletteTeam, 2}},
        {'P', Alt, MapKeyAction{MapAction::TogglePalette}},
        // The keypad's 1 is another key code.
        {0x61, None, std::nullopt},
        {'S', Ctrl, MapKeyAction{MapAction::Save}},
        {'A', Ctrl, MapKeyAction{MapAction::SaveAs}},
        {'I', Ctrl, MapKeyAction{MapAction::ToggleWireframes}},
        {'G', Ctrl, MapKeyAction{MapAction::ToggleGrid}},
        // Ctrl alone reaches no plain key.
        {'F', Ctrl, std::nullopt},
        {MapKeyCode::Delete, Ctrl, std::nullopt},
        // Any other combination is a plain key.
        {'A', None, MapKeyAction{MapAction::ZoomTo, 400}},
        {'S', CtrlShift, MapKeyAction{MapAction::ZoomTo, 16}},
        {'A', Shift, MapKeyAction{MapAction::ZoomTo, 400}},
        // Ctrl with Alt (AltGr on many keyboards) is not Ctrl alone: the plain keys.
        {'S', CtrlAlt, MapKeyAction{MapAction::ZoomTo, 16}},
        {'C', CtrlAlt, MapKeyAction{MapAction::ToggleCurrOnly}},
        {'G', CtrlAlt, std::nullopt},
        {'2', CtrlAlt, MapKeyAction{MapAction::SetPaletteTeam, 1}},
        {'G', None, std::nullopt},
        {MapKeyCode::Enter, None, MapKeyAction{MapAction::CentreOnOrigin}},
        {MapKeyCode::Space, None, MapKeyAction{MapAction::ShowAll}},
        {MapKeyCode::F3, Alt, MapKeyAction{MapAction::SetView, 2}},
        {'W', None, MapKeyAction{MapAction::CycleWaypoints}},
        {'Z', None, MapKeyAction{MapAction::KeyZoomIn}},
        {MapKeyCode::EqualsPlus, None, MapKeyAction{MapAction::ZoomIn}},
        {MapKeyCode::Minus, None, MapKeyAction{MapAction::ZoomOut}},
        {MapKeyCode::Delete, None, MapKeyAction{MapAction::DeleteSelectedFG}},
    };
    for (const KeyCase& c : cases) {
        const MapKeyResult result = MapKeyLookup(c.Key, c.Modifiers);
        EXPECT_EQ(result.Action, c.Expected)
            << c.Key << " ctrl " << c.Modifiers.Ctrl << " shift " << c.Modifiers.Shift << " alt " << c.Modifiers.Alt;
        // Holds for keys with an action too: finding one does not keep the key from the focused
        // control.
        EXPECT_TRUE(result.PassToFocus) << c.Key;
    }
}

} // namespace
} // namespace norvik

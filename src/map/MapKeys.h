#pragma once

#include <optional>

namespace norvik {

// Key codes as the map window receives them: letters and main-keyboard digits by their
// capital character, the others by these codes.
namespace MapKeyCode {
constexpr int Enter = 13;
constexpr int Space = 32;
constexpr int Delete = 46;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int EqualsPlus = 187;
constexpr int Minus = 189;
} // namespace MapKeyCode

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// What a key does on the map; the window carries it out.
enum class MapAction {
    SetPaletteTeam, // Value: the team
    TogglePalette,
    Save,
    SaveAs,
    ToggleWireframes,
    ToggleGrid,
    CentreOnOrigin,
    ShowAll,
    SetView, // Value: the view
    ZoomTo, // Value: the zoom
    ToggleCurrOnly,
    CentreOnSelFG,
    ToggleLinkHyp,
    ToggleLockStart1,
    ToggleNames,
    CycleWaypoints,
    KeyZoomIn,
    KeyZoomOut,
    ZoomIn,
    ZoomOut,
    DeleteSelectedFG,
};

struct MapKeyAction {
    MapAction Action;
    int Value = 0;
    bool operator==(const MapKeyAction&) const = default;
};

struct MapKeyResult {
    std::optional<MapKeyAction> Action;
    // The map never consumes a key: the focused control receives it afterwards.
    bool PassToFocus = true;
    bool operator==(const MapKeyResult&) const = default;
};

// The keys 1 to 4 and P act whatever the modifiers; then Ctrl alone has its own keys and
// nothing else, and any other combination the plain keys.
MapKeyResult MapKeyLookup(int key, KeyModifiers modifiers);

} // namespace norvik

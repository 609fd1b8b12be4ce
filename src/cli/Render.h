#pragma once

#include "model/Settings.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace norvik {

// What norvik-cli render was asked to draw: a file's picture, or one model with --model.
struct RenderRequest {
    std::string File;
    std::string ModelName;
    int MapView = 0; // 0 X-Y, 1 X-Z, 2 Y-Z
    std::optional<int> Zoom;
    // Across and up, in map units on the view's axes.
    std::optional<std::array<int, 2>> Centre;
    // Width and height in pixels.
    std::optional<std::array<int, 2>> Size;
    std::optional<GameEdition> XWVersion;
    // A briefing's frame: the page counted from 1, the clock's time in ticks, the screen
    // scale, and the "Show names" and "Low Res Map" switches.
    std::optional<int> Page;
    std::optional<int> AtTicks;
    std::optional<int> Scale;
    bool Names = false;
    bool LowRes = false;
};

// Each branch gives the SVG document, or writes why it cannot and gives nothing.

// The mission's map as the map window paints it when it first opens, under the settings.
std::optional<std::string> RenderMissionPicture(const RenderRequest& request, const Settings& settings,
                                                std::ostream& err);
// The briefing preview's paint area after the page has played up to the time.
std::optional<std::string> RenderBriefingPicture(const RenderRequest& request, const Settings& settings,
                                                 std::ostream& err);
// One large ship's wireframe about the middle of the picture, its nose along +y.
std::optional<std::string> RenderModelPicture(const RenderRequest& request, const Settings& settings,
                                              std::ostream& err);

} // namespace norvik

#pragma once

#include "briefing/BriefingView.h"

#include <cstddef>
#include <optional>
#include <string>

namespace norvik {

struct BriefingFrameRequest {
    std::size_t Page = 1; // counted from 1
    int Ticks = 0; // the clock's time; past the page's running time, the last frame
    BriefingViewOptions Options;
};

// Plays the page from its start through the preview's playback, two timer events a tick,
// to the event at which the window's time label first reads the time (the instructions of
// that time carried out; at time 0 the page as rewound, its time-0 tags not yet shown),
// and draws the preview's paint area as it then stands (background, grid, icons, names
// when asked, boxes and tags) onto the canvas. The text for the user when there is no
// such page.
std::optional<std::string> DrawBriefingFrame(const BriefingContent& content, const BriefingFrameRequest& request,
                                             const IconSheets& icons, Canvas& canvas);

} // namespace norvik

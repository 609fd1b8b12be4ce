#include "briefing/BriefingFrame.h"

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingPlayback.h"

#include <algorithm>

namespace norvik {

std::optional<std::string> DrawBriefingFrame(const BriefingContent& content, const BriefingFrameRequest& request,
                                             const IconSheets& icons, Canvas& canvas)
{
    const std::size_t pages = content.Pages.size();
    if (request.Page < 1 || request.Page > pages)
        return "There is no page " + std::to_string(request.Page) + ": the briefing has " + std::to_string(pages) +
               (pages == 1 ? " page." : " pages.");
    BriefingDocument document(content);
    document.ShowPage(request.Page - 1);
    BriefingPlayback playback(document, request.Options.ScreenScale);
    playback.RewindAndPlay();
    // The first event after a rewind starts the clock at time 0, and each tick takes two.
    const int lastTime = playback.RunningTime() - 1;
    const int events = lastTime < 0 ? 0 : EventsPerTick * std::clamp(request.Ticks, 0, lastTime) + 1;
    for (int event = 0; event < events; ++event)
        playback.Step();
    const BriefingScene scene = playback.Scene();
    DrawBriefingBackground(canvas, scene, icons, request.Options);
    DrawBriefingOverlay(canvas, scene, request.Options);
    return std::nullopt;
}

} // namespace norvik

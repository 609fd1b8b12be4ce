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
    // Played from the page's start, the window's time label first reads a time t after
    // event 2t + 1 (and 0.0 at the start itself); past the page's end, its last time. A
    // rewind on the page may keep the clock from reaching t: the events run out there.
    const int time = std::clamp(request.Ticks, 0, std::max(playback.RunningTime() - 1, 0));
    for (int event = 0; event < EventsPerTick * time + 1 && playback.CurrentTime() < time; ++event)
        playback.Step();
    const BriefingScene scene = playback.Scene();
    DrawBriefingBackground(canvas, scene, icons, request.Options);
    DrawBriefingOverlay(canvas, scene, request.Options);
    return std::nullopt;
}

} // namespace norvik

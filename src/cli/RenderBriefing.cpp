/*
 * Loads a briefing, draws one frame of it onto an SVG canvas and returns the document's text.
 * Size, page, time and scale fall back to defaults where the request leaves them out, and a failed
 * load or frame gives nothing.
 */
#include "cli/BriefingCli.h"
#include "cli/IconSheetPng.h"
#include "cli/Render.h"

#include "briefing/BriefingFrame.h"
#include "svg/SvgCanvas.h"

namespace norvik {

namespace {

// The low-resolution map draws its icons twice as large each way.
constexpr int LowResIconScale = 2;

} // namespace

// The settings have no effect here; the parameter keeps the signature that the render command's
// table of file kinds calls through.
std::optional<std::string> RenderBriefingPicture(const RenderRequest& request, const Settings&, std::ostream& err)
{
    BriefingContent content;
    if (!LoadBriefing(request.File, content, err))
        return std::nullopt;
    const int width = request.Size ? (*request.Size)[0] : DefaultPaintWidth;
    const int height = request.Size ? (*request.Size)[1] : DefaultPaintHeight;
    const SvgCanvas icons(IconSheetPng, "icons");
    const SvgCanvas doubledIcons(IconSheetPng, "icons", LowResIconScale);
    SvgCanvas picture(width, height);
    const BriefingFrameRequest frame{static_cast<std::size_t>(request.Page.value_or(1)),
                                     request.AtTicks.value_or(0),
                                     {request.Scale.value_or(DefaultScreenScale), request.Names, request.LowRes}};
    if (const std::optional<std::string> problem = DrawBriefingFrame(content, frame, {icons, doubledIcons}, picture)) {
        err << request.File << ": " << *problem << '\n';
        return std::nullopt;
    }
    return picture.Document();
}

} // namespace norvik

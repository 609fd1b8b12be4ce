/*
 * Draws a mission's map as an SVG document and returns its text, or nothing when the zoom is out
 * of range or the mission does not load. The mission goes into a model, the request's view
 * settings go into a view state, and a painter joins the two on in-memory canvases, the last of
 * which becomes the result.
 */
#include "cli/IconSheetPng.h"
#include "cli/MissionLoading.h"
#include "cli/Render.h"

#include "map/MapGeometry.h"
#include "map/MapOpening.h"
#include "map/MapPainting.h"
#include "model/MissionModel.h"
#include "svg/SvgCanvas.h"

#include <cstddef>

namespace norvik {

namespace {

// The map window's paint box; its scroll box, whose middle the view counts from, is two
// pixels larger each way.
constexpr int PaintBoxWidth = 769;
constexpr int PaintBoxHeight = 477;

} // namespace

std::optional<std::string> RenderMissionPicture(const RenderRequest& request, const Settings& settings,
                                                std::ostream& err)
{
    // Checked before the mission is read, so a bad zoom fails without opening the file. A request
    // without a zoom takes that of a fresh view.
    const int zoom = request.Zoom.value_or(MapViewState{}.MapZoom);
    if (zoom < MinMapZoom || zoom > MaxMapZoom) {
        err << "norvik-cli render: the map's zoom lies between " << MinMapZoom << " and " << MaxMapZoom << ".\n";
        return std::nullopt;
    }
    MissionModel mission;
    if (!LoadIntoModel(request.File, mission, err))
        return std::nullopt;
    const int width = request.Size ? (*request.Size)[0] : PaintBoxWidth;
    const int height = request.Size ? (*request.Size)[1] : PaintBoxHeight;

    MapViewState view;
    // The view is told the scroll box's size, so the border is added to the picture's own size.
    SetPaintArea(view, width + ScrollBoxBorder, height + ScrollBoxBorder);
    SetMapView(view, request.MapView);
    ApplyZoom(view, zoom);
    if (request.Centre)
        CentreOn(view, (*request.Centre)[0], (*request.Centre)[1]);
    const MapPaintState state = OpeningState(mission);
    const MapPaintOptions options = OpeningOptions(settings);

    const SvgCanvas icons(IconSheetPng, "icons");
    SvgCanvas paletteStrip(PaletteStripWidth, PaletteHeight);
    BuildPalette(paletteStrip, icons, state.PaletteTeam);
    SvgCanvas mapBuffer(width, height);
    SvgCanvas paintBox(width, height);
    MapPainter(mission, view, state, options, icons, paletteStrip).Redraw(mapBuffer, paintBox);
    return paintBox.Document();
}

} // namespace norvik

#include "cli/IconSheetPng.h"
#include "cli/MissionLoading.h"
#include "cli/Render.h"

#include "map/MapGeometry.h"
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
constexpr int ScrollBoxBorder = 2;
constexpr int PaletteStripWidth = 399;

WaypointsShown DefaultWaypoints(int defaultWPs)
{
    switch (defaultWPs) {
    case 1: return WaypointsShown::All;
    case 2: return WaypointsShown::Current;
    default: return WaypointsShown::Off;
    }
}

// The map window's switches at its first showing: those it is made with, then the
// settings' defaults.
MapPaintOptions OpeningOptions(const Settings& settings)
{
    MapPaintOptions options;
    options.GridOn = true;
    options.Waypoints = DefaultWaypoints(settings.DefaultWPs);
    options.NamesOn = settings.DefaultName;
    options.ShowDistances = settings.DefaultWPdist;
    options.PaletOn = settings.DefaultPallet;
    options.ShowHyp = settings.DefaultHyp;
    options.GhostText = settings.GhostText;
    options.Markers = {false, settings.LimitShrink, settings.XWVersion};
    return options;
}

// Every flight group shown and its row selected, the main window's current flight group and
// object selected.
MapPaintState OpeningState(const MissionModel& mission)
{
    const std::size_t groups = mission.MissionFGs.size();
    MapPaintState state;
    state.MapReady = true;
    state.SelFG = mission.CurrentFG;
    state.SelObject = mission.CurrentObject;
    state.FGVisible.assign(groups, true);
    state.ListSelected.assign(groups, true);
    state.LastFG = static_cast<int>(groups) - 1;
    return state;
}

} // namespace

std::optional<std::string> RenderMissionPicture(const RenderRequest& request, const Settings& settings,
                                                std::ostream& err)
{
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

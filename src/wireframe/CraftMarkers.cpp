/*
 * Draws a flight group's marker on the map as a small square, a wireframe or an icon. DrawFGMarker
 * chooses among the three; DrawWireframe plots the outline and then runs the model's steps in
 * order. One WireframeState serves the whole model, and the canvas pen carries from step to step.
 */
#include "wireframe/CraftMarkers.h"

#include "model/Sides.h"
#include "wireframe/CraftIcons.h"
#include "wireframe/WireframeProjection.h"

namespace norvik {

namespace {

constexpr double ZoomPerWireScale = 1000;

void PlotModel(WireframeState& state, std::span<const ModelVertex> vertices)
{
    for (const ModelVertex& vertex : vertices)
        PlotModelVertex(state, vertex.X, vertex.Y, vertex.Z, vertex.PenDown);
}

} // namespace

void PointSquare(Canvas& canvas, Point centre)
{
    const Point corners[] = {{centre.X - 1, centre.Y + 1},
                             {centre.X + 1, centre.Y + 1},
                             {centre.X + 1, centre.Y - 1},
                             {centre.X - 1, centre.Y - 1}};
    canvas.Polygon(corners);
}

void DrawFGMarker(const FlightGroup& fg, int pointIndex, Point marker, const MarkerScene& scene, Canvas& canvas)
{
    // Null stands both for wireframes switched off and for a type without a model, so either case
    // ends in the icon branch.
    const ShipModel* model = scene.Settings.WireframesOff ? nullptr : ModelOf(fg.ShipType, scene.Settings.XWVersion);
    if (pointIndex >= 2 && pointIndex <= 14) {
        const Rgb colour = LinkColour(fg.IFF, fg.ShipType);
        canvas.SetPenColour(colour);
        canvas.SetBrush(colour);
        PointSquare(canvas, marker);
    } else if (model != nullptr) {
        DrawWireframe(fg, *model, marker, scene, canvas);
    } else {
        const Rect icon = IconCell(static_cast<int>(fg.ShipType) - 1, FGSideIndex(fg.IFF, fg.ShipType));
        canvas.CopyRect(MirroredIconPlace(marker), scene.Icons, icon, CopyMode::Or);
    }
    canvas.ClearBrush();
}

void DrawWireframe(const FlightGroup& fg, const ShipModel& model, Point marker, const MarkerScene& scene,
                   Canvas& canvas)
{
    // With a threshold of 100 and a map zoom of 32 the model is drawn at 100, a scale of 0.1; with
    // LimitShrink off it is drawn at 0.032.
    const int zoom = scene.Settings.LimitShrink && scene.MapZoom < model.Threshold ? model.Threshold : scene.MapZoom;
    WireframeState state{
        canvas, scene.MapView, marker, zoom / ZoomPerWireScale, FGCourse(fg), model.ModelOffsetY, model.ModelOffsetZ};
    canvas.SetPenColour(FGColour(fg.IFF, fg.ShipType));
    // The style has to be set again for each craft, because a programme with a DottedPen step
    // leaves the pen dotted.
    canvas.SetPenStyle(PenStyle::Solid);
    PlotModel(state, model.Outline);
    for (const ModelStep& step : model.Programme) {
        // The real zoom decides, not the one the minimum size took.
        if (scene.MapZoom <= step.ZoomAbove)
            continue;
        switch (step.Action) {
        case ModelAction::SilverPen:
            canvas.SetPenColour(Silver);
            break;
        case ModelAction::DottedPen:
            canvas.SetPenStyle(PenStyle::Dotted);
            break;
        case ModelAction::Detail:
            PlotModel(state, step.Vertices);
            break;
        case ModelAction::CentreSquare:
            PointSquare(canvas, marker);
            break;
        }
    }
    canvas.SetPenColour(Silver);
}

} // namespace norvik

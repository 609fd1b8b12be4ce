// A map frame drawn as the map draws it (groups, points and label glyphs that fall off the
// frame passed over, labels placed glyph by glyph, on one thread or in bands on several)
// against the plain way (every group and point drawn, every label laid out whole), pixel
// for pixel.
#include "map/MapGeometry.h"
#include "map/MapPaintBox.h"
#include "map/MapPainting.h"
#include "model/MissionModel.h"
#include "widgets/Artwork.h"
#include "widgets/QtCanvas.h"

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace norvik;

namespace {

// All canvases use this size, and the paint area is derived from it, so the ways of drawing yield
// images that can be compared pixel by pixel.
constexpr int FrameWidth = 360;
constexpr int FrameHeight = 240;
constexpr std::uint16_t Fighter = 2;
constexpr std::uint16_t Container = 11;
constexpr std::uint16_t CalamariCruiser = 13;

// Kerning pairs, ligatures inside and at the end of a word, bytes above 127, a tab.
const char* const Names[] = {"AVATAR To", "Asteroid field", "office fi", "Tiffi", "\xC6ther \xE9t\xE9",
                             "Wave\t2",   "Red 7",          "W.Y.V",     "",      "ffi fl"};

// Spread over three frames each way about the middle, with some groups whose lines cross the
// frame from points off both sides of it.
MissionModel TestMission()
{
    // Everything is computed from the indices, with no random numbers, so a differing pixel shows
    // up again on the next run.
    MissionModel mission;
    constexpr int Groups = 160;
    mission.MissionFGs.resize(Groups);
    for (int i = 0; i < Groups; ++i) {
        FlightGroup& fg = mission.MissionFGs[static_cast<std::size_t>(i)];
        fg.Name.assign(Names[i % std::size(Names)]);
        // Stays within 1 to 20. As 7 and 20 share no factor, any 20 groups in a row cover all 20
        // types.
        fg.ShipType = static_cast<std::uint16_t>(1 + (i * 7) % 20);
        fg.IFF = static_cast<std::uint16_t>(i % 4);
        fg.PlrPos = i % 9 == 0 ? 2 : 0;
        const bool crossing = i % 11 == 0;
        for (std::size_t k = 0; k < 7; ++k) {
            const int n = i * 7 + static_cast<int>(k);
            // Switches off about one point in five but never point 3, so each group keeps at least
            // one. Group 4 shows the exception: its point 3 has n = 31, and 31 % 5 is 1, yet it
            // stays on.
            fg.WPEnabled[k] = (n % 5 != 1 || k == 3) ? 1 : 0;
            // Crossing groups (0, 11, 22 and so on) alternate between -2600 for odd points and
            // 2600 for even ones. Point 0 and all other groups stay within -1600 to 1600.
            const int spreadH = crossing && k > 0 ? (k % 2 == 0 ? 1 : -1) * 2600 : (n * 397) % 3201 - 1600;
            fg.WP[0][k] = static_cast<std::int16_t>(spreadH);
            fg.WP[1][k] = static_cast<std::int16_t>((n * 263) % 2401 - 1200);
            fg.WP[2][k] = static_cast<std::int16_t>((n * 151) % 2401 - 1200);
        }
    }
    // Near the middle: a container, whose wireframe leaves a solid pen, and group 3, an icon.
    // Drawn last of the others, off the frame when zoomed in, the cruiser, whose wireframe
    // leaves a dotted pen above zoom 100 for the brackets drawn after it.
    const struct {
        int Group;
        std::uint16_t ShipType;
        std::int16_t X, Y;
    } placed[] = {{0, CalamariCruiser, 1000, 0}, {1, Container, 40, 30}, {3, Fighter, -60, -40}};
    for (const auto& place : placed) {
        FlightGroup& fg = mission.MissionFGs[static_cast<std::size_t>(place.Group)];
        fg.ShipType = place.ShipType;
        // Needed for group 3: its point 0 has n = 21, and 21 % 5 is 1, so the loop above switched
        // it off and the icon would have no start point.
        fg.WPEnabled[0] = 1;
        fg.WP[0][0] = place.X;
        fg.WP[1][0] = place.Y;
        fg.WP[2][0] = 0;
    }
    mission.MissionObjects.resize(120);
    for (int j = 0; j < 120; ++j) {
        MissionObject& object = mission.MissionObjects[static_cast<std::size_t>(j)];
        object.Name.assign(Names[(j + 3) % std::size(Names)]);
        object.ShipType = static_cast<std::uint16_t>(FirstObjectType + j % 10);
        object.IFF = static_cast<std::uint16_t>(j % 3);
        object.X = static_cast<std::int16_t>((j * 541) % 3201 - 1600);
        object.Y = static_cast<std::int16_t>((j * 331) % 2401 - 1200);
        object.Z = static_cast<std::int16_t>((j * 197) % 2401 - 1200);
    }
    // The selected object, near the middle.
    mission.MissionObjects[5].X = 20;
    // The formulas above would put object 5 at X 1105, Y 455. The index must match the
    // CurrentObject that Frame sets.
    mission.MissionObjects[5].Y = -20;
    return mission;
}

// SelFG is an index into the mission's groups and is set even when SelIsFG is false. In that case
// object 5 is the selection.
struct FrameCase {
    const char* What;
    int Zoom;
    int MapView;
    WaypointsShown Waypoints;
    int SelFG;
    bool SelIsFG;
    bool Distances;
    bool CurrOnly;
    bool LimitShrink;
};

// Plain is the reference, and the other two are each compared with it.
enum class Way { AsTheMapDraws, InBands, Plain };
constexpr int Bands = 3;

// Builds view, state, options and canvases anew on each call, so nothing of one frame reaches the
// next. Only the mission is shared, and its two current indices are set here before drawing.
QImage Frame(MissionModel& mission, const FrameCase& c, const QtCanvas& icons, Way way)
{
    MapViewState view;
    SetMapView(view, c.MapView);
    SetPaintArea(view, FrameWidth + ScrollBoxBorder, FrameHeight + ScrollBoxBorder);
    ApplyZoom(view, c.Zoom);
    MapPaintState state;
    state.MapReady = true;
    state.FGVisible.assign(mission.MissionFGs.size(), true);
    state.ListSelected.assign(mission.MissionFGs.size(), true);
    // An index, not a count: 159 for the 160 groups.
    state.LastFG = static_cast<int>(mission.MissionFGs.size()) - 1;
    mission.CurrentFG = c.SelFG;
    mission.CurrentObject = 5;
    state.SelIsFG = c.SelIsFG;
    MapPaintOptions options;
    options.GridOn = true;
    options.Waypoints = c.Waypoints;
    options.ShowDistances = c.Distances;
    options.CurrOnly = c.CurrOnly;
    options.LockStart1 = true;
    options.Markers.LimitShrink = c.LimitShrink;
    QtCanvas palette(PaletteStripWidth, PaletteHeight);
    QtCanvas mapBuffer(FrameWidth, FrameHeight);
    QtCanvas paintBox(FrameWidth, FrameHeight);
    mapBuffer.SetFont(MapTextFont());
    MapPainter painter(mission, view, state, options, icons, palette);
    if (way == Way::InBands) {
        BandThreads threads(Bands);
        std::vector<std::unique_ptr<QtCanvas>> bands;
        std::vector<Canvas*> bandCanvases;
        for (int i = 0; i < Bands; ++i) {
            bands.push_back(std::make_unique<QtCanvas>(FrameWidth, FrameHeight));
            // Each canvas has its own font. A band left without this one would draw its labels
            // differently from the plain frame.
            bands.back()->SetFont(MapTextFont());
            // Each band canvas has the full frame size but keeps only its own rows, so the same
            // coordinates serve for every band.
            bands.back()->Keep(BandRows(FrameWidth, FrameHeight, i, Bands));
            // Borrowed pointers: the bands vector owns the canvases and has to outlive the Redraw
            // call.
            bandCanvases.push_back(bands.back().get());
        }
        painter.Redraw(bandCanvases, threads, mapBuffer, paintBox);
        return mapBuffer.Image().copy();
    }
    if (way == Way::Plain) {
        // Both shortcuts have to be turned off before Redraw, or the reference would share the
        // very code it is meant to check.
        mapBuffer.SetTextLayout(TextLayout::Whole);
        painter.SetPassingOver(false);
    }
    painter.Redraw(mapBuffer, paintBox);
    return mapBuffer.Image().copy();
}

// Walks the bounds of the first image, so the second must be at least as large.
int DifferingPixels(const QImage& one, const QImage& other)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return differing;
}

} // namespace

class MapFrameTest : public QObject {
    Q_OBJECT
private slots:
    void aFrameIsThePlainFramePixelForPixel()
    {
        MissionModel mission = TestMission();
        const QtCanvas icons(IconSheet());
        const std::vector<FrameCase> cases = {
            {"opening view, names only", 32, 0, WaypointsShown::Off, 3, true, false, false, true},
            {"all waypoints and distances", 32, 0, WaypointsShown::All, 3, true, true, false, true},
            {"zoomed in, the icon group selected", 150, 0, WaypointsShown::Off, 3, true, false, false, true},
            {"zoomed in, an object selected", 150, 0, WaypointsShown::Off, 3, false, false, false, true},
            {"zoomed in, current group's waypoints", 150, 0, WaypointsShown::Current, 6, true, true, false, true},
            {"X-Z view, full-size wireframes", 300, 1, WaypointsShown::All, 2, true, false, true, false},
            {"Y-Z view, far out", 4, 2, WaypointsShown::All, 9, true, true, false, true},
        };
        // Guards against an empty success: two blank frames would agree perfectly. Each plain
        // frame must therefore differ from black in more than 500 of its 86400 pixels.
        QImage black(FrameWidth, FrameHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        for (const FrameCase& c : cases) {
            // Drawn once per case and used for both comparisons.
            const QImage plain = Frame(mission, c, icons, Way::Plain);
            QVERIFY2(DifferingPixels(plain, black) > 500, c.What);
            for (const Way way : {Way::AsTheMapDraws, Way::InBands}) {
                const int differing = DifferingPixels(Frame(mission, c, icons, way), plain);
                // No tolerance: one differing pixel fails, and the message gives the case, the way
                // of drawing and the count.
                QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1%2: %3 pixels differ")
                                                        .arg(c.What, way == Way::InBands ? " in bands" : "")
                                                        .arg(differing)));
            }
        }
    }
};

QTEST_MAIN(MapFrameTest)
#include "MapFrameTest.moc"

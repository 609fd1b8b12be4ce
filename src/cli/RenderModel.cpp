/*
 * Draws one ship model as an SVG document, chosen by a forgivingly matched name. The ship is drawn
 * twice with the same scene: first on a canvas that records how far the lines and polygons reach,
 * then on the real one, placed by those bounds. Without a requested size the picture wraps the
 * drawing plus a margin; with one, the drawing is centred in it. An unknown name or a zoom out of
 * range gives nothing and a message on err.
 */
#include "cli/IconSheetPng.h"
#include "cli/Render.h"

#include "model/NameTables.h"
#include "svg/SvgCanvas.h"
#include "wireframe/CraftMarkers.h"
#include "wireframe/WireframeModels.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace norvik {

namespace {

// Both ends are inclusive and index BuiltInShipNames, so the name lookup and the list in the error
// message cover the same ships.
constexpr unsigned FirstModelType = 11;
constexpr unsigned LastModelType = 16;
// A picture without --zoom shows the model's longest side this long.
constexpr int LongestSidePixels = 600;
constexpr int MinModelZoom = 4;
constexpr int MaxModelZoom = 10000;
constexpr int Margin = 16;

// Letters and digits in lower case: "Calamari Cruiser" and "calamari-cruiser" are one name.
std::string Folded(std::string_view name)
{
    // Spaces and punctuation drop out, so a name made of nothing else folds to an empty string.
    std::string folded;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// A name picks a ship by its whole name or by one of its words.
bool Names(std::string_view shipName, const std::string& wanted)
{
    if (Folded(shipName) == wanted)
        return true;
    std::size_t start = 0;
    while (start < shipName.size()) {
        std::size_t end = shipName.find(' ', start);
        if (end == std::string_view::npos)
            end = shipName.size();
        // Two spaces in a row or a leading space give an empty word, which is skipped. The last
        // word ends at the name's end, and the step past it stops the loop.
        if (end > start && Folded(shipName.substr(start, end - start)) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

std::optional<unsigned> ModelType(const std::string& name)
{
    // An empty folded name is refused first, since it could match a ship name that folds to
    // nothing. When several ships share a word, the lowest type wins.
    const std::string wanted = Folded(name);
    if (wanted.empty())
        return std::nullopt;
    for (unsigned type = FirstModelType; type <= LastModelType; ++type)
        if (Names(BuiltInShipNames[type], wanted))
            return type;
    return std::nullopt;
}

std::string ModelNames()
{
    std::string names;
    for (unsigned type = FirstModelType; type <= LastModelType; ++type) {
        std::string_view name = BuiltInShipNames[type];
        // Padding at the end of a stored name would otherwise show inside the quotes.
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    return names;
}

// The zoom at which the model's longest side spans LongestSidePixels.
int FittingZoom(const ShipModel& model)
{
    // Starting at 1 keeps the division below from dividing by zero when the outline has no extent.
    int longest = 1;
    for (const auto axis : {&ModelVertex::X, &ModelVertex::Y, &ModelVertex::Z}) {
        // Both iterators are dereferenced, so the outline needs at least one vertex.
        const auto [low, high] =
            std::minmax_element(model.Outline.begin(), model.Outline.end(),
                                [axis](const ModelVertex& a, const ModelVertex& b) { return a.*axis < b.*axis; });
        longest = std::max(longest, (*high).*axis - (*low).*axis);
    }
    // A longest side of 3000 gives 600 * 1000 / 3000 = 200. A side of 50 would give 12000 and is
    // held to 10000, so a fitted zoom passes the caller's range check.
    return std::clamp(LongestSidePixels * 1000 / longest, MinModelZoom, MaxModelZoom);
}

// A canvas that only measures the pixels drawn on it.
class BoundsCanvas : public Canvas {
public:
    // The size is as large as an int allows, so code that asks for it finds no edge near the
    // drawing.
    int Width() const override { return INT_MAX; }
    int Height() const override { return INT_MAX; }
    void Polygon(std::span<const Point> corners) override
    {
        for (const Point& corner : corners)
            Take(corner);
    }
    // Text, fills and pixel copies leave the bounds as they are; lines and polygon corners alone
    // widen them.
    void TextOut(Point, std::string_view, Rgb) override { }
    void FillRect(Rect, Rgb) override { }
    // Right and bottom lie one past the last pixel: points at x 3 and 7 give 3 and 8, a width of
    // 5. The result has meaning once a point has been taken.
    Rect Bounds() const { return {left_, top_, right_ + 1, bottom_ + 1}; }

protected:
    void DrawLine(Point from, Point to) override
    {
        Take(from);
        Take(to);
    }
    void CopyPixels(Rect, const Canvas&, Rect, CopyMode) override { }

private:
    void Take(Point point)
    {
        left_ = std::min(left_, point.X);
        right_ = std::max(right_, point.X);
        top_ = std::min(top_, point.Y);
        bottom_ = std::max(bottom_, point.Y);
    }
    // The limits start inside out, so the first point sets all four.
    int left_ = INT_MAX;
    int top_ = INT_MAX;
    int right_ = INT_MIN;
    int bottom_ = INT_MIN;
};

} // namespace

std::optional<std::string> RenderModelPicture(const RenderRequest& request, const Settings& settings, std::ostream& err)
{
    const std::optional<unsigned> type = ModelType(request.ModelName);
    if (!type) {
        err << "norvik-cli render: no model is called \"" << request.ModelName << "\"; the models are " << ModelNames()
            << ".\n";
        return std::nullopt;
    }
    const GameEdition edition = request.XWVersion.value_or(settings.XWVersion);
    const ShipModel& model = *ModelOf(*type, edition);
    const int zoom = request.Zoom.value_or(FittingZoom(model));
    if (zoom < MinModelZoom || zoom > MaxModelZoom) {
        err << "norvik-cli render: a model's zoom lies between " << MinModelZoom << " and " << MaxModelZoom << ".\n";
        return std::nullopt;
    }

    // A flight group of the default side at the origin whose WP 1 is off, so the nose
    // points along +y and the ship lies level.
    FlightGroup fg;
    fg.ShipType = static_cast<std::uint16_t>(*type);
    fg.WPEnabled[0] = 1;
    const SvgCanvas icons(IconSheetPng, "icons");
    const MarkerScene scene{icons, request.MapView, zoom, {false, settings.LimitShrink, edition}};

    // Measured with the marker at the origin, so the bounds are offsets from the marker and hold
    // wherever it is placed later.
    BoundsCanvas measure;
    DrawFGMarker(fg, 1, {0, 0}, scene, measure);
    const Rect bounds = measure.Bounds();
    // Bounds from -40 to 41 give a width of 81 + 32 = 113 and put the marker at x = 16 + 40 = 56,
    // which leaves 16 pixels free on either side.
    int width = bounds.Right - bounds.Left + 2 * Margin;
    int height = bounds.Bottom - bounds.Top + 2 * Margin;
    Point marker{Margin - bounds.Left, Margin - bounds.Top};
    if (request.Size) {
        // Shifts the measured picture's middle onto the requested one: at 400 wide, the marker
        // above goes to 200 + 56 - 56 = 200. This needs the measured width and height, so they are
        // replaced afterwards. The zoom is not adapted to the size.
        marker = {(*request.Size)[0] / 2 + marker.X - width / 2, (*request.Size)[1] / 2 + marker.Y - height / 2};
        width = (*request.Size)[0];
        height = (*request.Size)[1];
    }
    SvgCanvas picture(width, height);
    DrawFGMarker(fg, 1, marker, scene, picture);
    return picture.Document();
}

} // namespace norvik

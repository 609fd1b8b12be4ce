#pragma once

// The briefing preview's map, drawn on a Canvas from the playback's scene.
//
// How the briefing window uses it: when the preview opens it makes two canvases of the
// paint area's size (background and frame, their fonts "MS Sans Serif" at
// BriefingTextPointSize), the doubled icon sheet (DoubleIconSheet) and one BriefingView.
// On every repaint it calls Compose(frame, playback.Scene()) and shows the frame. The
// background is rebuilt by itself when zoom, pan, coordinate set, backdrop or an option
// changed; after an edit of the map flight groups the window calls InvalidateBackground().
// "Show names", "Low Res Map" and the screen scale go in through SetOptions().

#include "briefing/BriefingScene.h"
#include "briefing/BriefingTransform.h"

#include <optional>

namespace norvik {

struct BriefingViewOptions {
    int ScreenScale = DefaultScreenScale;
    bool ShowNames = false;
    bool LowRes = false;
    bool operator==(const BriefingViewOptions&) const = default;
};

// The icon sheet, and the same doubled for the low-resolution map.
struct IconSheets {
    const Canvas& Normal;
    const Canvas& Doubled;
};

// The text size of the preview's pictures.
constexpr int BriefingTextPointSize(bool lowRes) { return lowRes ? 13 : 8; }

// The backdrop, the grid, and the map flight groups' names and icons.
void DrawBriefingBackground(Canvas& canvas, const BriefingScene& scene, const IconSheets& icons,
                            const BriefingViewOptions& options);
// The boxes and the tags over it.
void DrawBriefingOverlay(Canvas& canvas, const BriefingScene& scene, const BriefingViewOptions& options);

class BriefingView {
public:
    BriefingView(Canvas& background, IconSheets icons);

    void SetOptions(const BriefingViewOptions& options) { options_ = options; }
    const BriefingViewOptions& Options() const { return options_; }
    // The map flight groups changed: the next Compose rebuilds the background.
    void InvalidateBackground() { built_.reset(); }

    // Rebuilds the background when asked or when what it shows changed, copies it onto
    // the frame and draws the boxes and tags.
    void Compose(Canvas& frame, const BriefingScene& scene);
    void RebuildBackground(const BriefingScene& scene);

private:
    // What the background shows besides the map flight groups.
    struct BuiltFor {
        int Zoom = 0;
        Point Pan;
        std::uint16_t CoordSet = 0;
        std::uint16_t Backdrop = 0;
        BriefingViewOptions Options;
        bool operator==(const BuiltFor&) const = default;
    };
    static BuiltFor KeyOf(const BriefingScene& scene, const BriefingViewOptions& options);

    Canvas& background_;
    IconSheets icons_;
    BriefingViewOptions options_;
    std::optional<BuiltFor> built_;
};

} // namespace norvik

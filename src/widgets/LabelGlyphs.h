#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace norvik {

// Places the glyphs of single-byte labels without laying each label out, so that a map
// frame of tens of thousands of different labels shapes almost none of them. A label is cut
// into words, each with the space before it; a word is placed from what each of its bytes
// and each pair of them lay out to on their own (each glyph advances by the pair it ends,
// kerning included), and a word that does not lay out glyph by glyph (a ligature) is laid
// out once as a whole and kept. The label then lands on the pixels of its own full layout.
// A label that cannot be placed so (a control byte, a glyph from another font, a word that
// ends in a ligature before another word) is left to the full layout.
class LabelGlyphs {
public:
    explicit LabelGlyphs(const QFont& font);

    // The glyphs of the text placed about its top-left corner, those from `left` to `right`
    // only, or false to lay it out in full.
    bool Place(std::string_view text, double left, double right, QGlyphRun& run);
    // No glyph reaches farther than this from its place, across or down.
    int Reach() const { return reach_; }

private:
    // Positions in 1/64 pixel, as the layout keeps them.
    struct Single {
        bool Known = false;
        bool Simple = false;
        quint32 Glyph = 0;
        int X = 0;
        int Y = 0;
    };
    // A word laid out whole: its glyphs from its first byte's glyph on.
    struct LaidWord {
        bool Usable = false;
        std::vector<quint32> Glyphs;
        std::vector<QPoint> Positions;
        // Its last glyph is its last byte's, so the next word can follow it pair-wise.
        bool EndsOnItsLastByte = false;
    };
    static constexpr int Unknown = INT_MIN;
    static constexpr int NotSimple = INT_MIN + 1;

    const Single& SingleOf(unsigned char byte);
    // How far the second glyph of the pair lies from the first, or NotSimple.
    int PairStep(unsigned char first, unsigned char second);
    bool PlacePairWise(std::string_view word, int& x);
    bool PlaceWhole(std::string_view word, bool last, int& x);
    const LaidWord& WordOf(std::string_view word);
    void Append(quint32 glyph, int x, int y);

    int reach_ = 0;
    // Where glyphs are kept, in 1/64 pixel.
    int left_ = 0;
    int right_ = 0;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    QFont font_;
    QRawFont rawFont_;
    std::array<Single, 256> singles_{};
    std::vector<int> pairSteps_;
    std::unordered_map<std::string, LaidWord, TextHash, std::equal_to<>> words_;
    // The byte whose glyph was placed last, at x.
    int previous_ = -1;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

} // namespace norvik

/*
 * Builds a label's glyph run by adding up cached distances between glyphs. Place walks the words,
 * tries PlacePairWise on each and turns to PlaceWhole when that fails; x and previous_ carry the
 * place from one word to the next. SingleOf, PairStep and WordOf lay out what they need on first
 * use and keep the answer, all for the one font given at construction, so another font needs a new
 * object.
 */
#include "widgets/LabelGlyphs.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace norvik {

namespace {

constexpr double Subpixels = 64;
// Words laid out whole and kept; more than this start the store afresh.
constexpr std::size_t MostLaidWords = 4096;

int ToSubpixels(double pixels) { return static_cast<int>(std::lround(pixels * Subpixels)); }

// The glyph runs of the text laid out on one line at the origin, as a full layout draws it.
QList<QGlyphRun> LaidRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return layout.glyphRuns();
}

QString Latin1(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Control bytes lay out as tabs, breaks or nothing.
bool Drawable(unsigned char byte) { return (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0; }

} // namespace

// pairSteps_ has one entry for each ordered pair of bytes, at first * 256 + second, filled when
// the pair is first met.
LabelGlyphs::LabelGlyphs(const QFont& font) : font_(font), pairSteps_(std::size_t{256} * 256, Unknown)
{
    // Wide of any glyph's ink, which may start before its place or run past its advance.
    const QFontMetrics metrics(font);
    reach_ = 2 * std::max(metrics.maxWidth(), metrics.height()) + 4;
}

const LabelGlyphs::Single& LabelGlyphs::SingleOf(unsigned char byte)
{
    Single& single = singles_[byte];
    if (single.Known)
        return single;
    // Set before the checks, so a byte that fails one is remembered as not Simple and not laid out
    // again.
    single.Known = true;
    if (!Drawable(byte))
        return single;
    const QList<QGlyphRun> runs = LaidRuns(QString(QChar(byte)), font_);
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
        return single;
    // The first byte that lays out to one glyph fixes the raw font: a run has one font, so bytes
    // from another are not Simple.
    if (!rawFont_.isValid())
        rawFont_ = runs[0].rawFont();
    if (runs[0].rawFont() != rawFont_)
        return single;
    const QPointF position = runs[0].positions()[0];
    single = {true, true, runs[0].glyphIndexes()[0], ToSubpixels(position.x()), ToSubpixels(position.y())};
    return single;
}

int LabelGlyphs::PairStep(unsigned char first, unsigned char second)
{
    int& step = pairSteps_[first * 256 + second];
    if (step != Unknown)
        return step;
    // Stands for each early return below, so a failed pair is not tried again. The reference stays
    // good through SingleOf, as pairSteps_ keeps its size.
    step = NotSimple;
    const Single& one = SingleOf(first);
    const Single& two = SingleOf(second);
    if (!one.Simple || !two.Simple)
        return step;
    const QChar pair[] = {QChar(first), QChar(second)};
    const QList<QGlyphRun> runs = LaidRuns(QString(pair, 2), font_);
    if (runs.size() != 1 || runs[0].rawFont() != rawFont_)
        return step;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    // Both glyphs must be the ones the bytes have alone, the first at its own X and the second at
    // its own Y; a ligature fails here.
    if (glyphs.size() != 2 || glyphs[0] != one.Glyph || glyphs[1] != two.Glyph ||
        ToSubpixels(positions[0].x()) != one.X || ToSubpixels(positions[1].y()) != two.Y)
        return step;
    step = ToSubpixels(positions[1].x()) - ToSubpixels(positions[0].x());
    return step;
}

// The word must not be empty. The reference holds until a later call clears the store.
const LabelGlyphs::LaidWord& LabelGlyphs::WordOf(std::string_view word)
{
    if (const auto found = words_.find(word); found != words_.end())
        return found->second;
    if (words_.size() >= MostLaidWords)
        words_.clear();
    LaidWord laid;
    if (!std::all_of(word.begin(), word.end(), [](char byte) { return Drawable(static_cast<unsigned char>(byte)); }))
        return words_.emplace(std::string(word), std::move(laid)).first->second;
    const QList<QGlyphRun> runs = LaidRuns(Latin1(word), font_);
    const Single& first = SingleOf(static_cast<unsigned char>(word.front()));
    const Single& last = SingleOf(static_cast<unsigned char>(word.back()));
    if (runs.size() == 1 && runs[0].rawFont() == rawFont_ && first.Simple) {
        const QList<quint32> glyphs = runs[0].glyphIndexes();
        const QList<QPointF> positions = runs[0].positions();
        laid.Usable =
            !glyphs.isEmpty() && glyphs.front() == first.Glyph && ToSubpixels(positions.front().x()) == first.X;
        for (qsizetype i = 0; laid.Usable && i < glyphs.size(); ++i) {
            laid.Glyphs.push_back(glyphs[i]);
            laid.Positions.push_back(QPoint(ToSubpixels(positions[i].x()), ToSubpixels(positions[i].y())));
        }
        laid.EndsOnItsLastByte = laid.Usable && last.Simple && glyphs.back() == last.Glyph;
    }
    return words_.emplace(std::string(word), std::move(laid)).first->second;
}

void LabelGlyphs::Append(quint32 glyph, int x, int y)
{
    // The caller's x moves on even for a glyph dropped here, so the ones after it still land
    // right.
    if (x < left_ || x > right_)
        return;
    glyphs_.append(glyph);
    positions_.append(QPointF(x / Subpixels, y / Subpixels));
}

// x: where the glyph of the byte before the word lies, then where the word's last one does.
bool LabelGlyphs::PlacePairWise(std::string_view word, int& x)
{
    for (const char character : word) {
        const auto byte = static_cast<unsigned char>(character);
        const Single& single = SingleOf(byte);
        if (!single.Simple)
            return false;
        // The first glyph of a label takes its own X, later ones add the pair's step: from 0,
        // steps of 448 and 464 give 448 and 912.
        const int step = previous_ < 0 ? single.X : PairStep(static_cast<unsigned char>(previous_), byte);
        if (step == NotSimple)
            return false;
        x = previous_ < 0 ? step : x + step;
        Append(single.Glyph, x, single.Y);
        previous_ = byte;
    }
    return true;
}

bool LabelGlyphs::PlaceWhole(std::string_view word, bool last, int& x)
{
    const LaidWord& laid = WordOf(word);
    if (!laid.Usable || (!last && !laid.EndsOnItsLastByte))
        return false;
    const auto firstByte = static_cast<unsigned char>(word.front());
    const int step = previous_ < 0 ? SingleOf(firstByte).X : PairStep(static_cast<unsigned char>(previous_), firstByte);
    if (step == NotSimple)
        return false;
    // Shifts the word so that its first glyph lands where the pair step puts it: x 640, step 256
    // and a first position of 32 give a start of 864, and 864 + 32 is 896.
    const int start = (previous_ < 0 ? step : x + step) - laid.Positions.front().x();
    for (std::size_t i = 0; i < laid.Glyphs.size(); ++i)
        Append(laid.Glyphs[i], start + laid.Positions[i].x(), laid.Positions[i].y());
    x = start + laid.Positions.back().x();
    previous_ = static_cast<unsigned char>(word.back());
    return true;
}

bool LabelGlyphs::Place(std::string_view text, double left, double right, QGlyphRun& run)
{
    left_ = static_cast<int>(std::floor(left * Subpixels));
    right_ = static_cast<int>(std::ceil(right * Subpixels));
    glyphs_.clear();
    positions_.clear();
    previous_ = -1;
    int x = 0;
    // Each word starts at a space, the first at the text's start.
    std::size_t start = 0;
    while (start < text.size()) {
        // Searching from start + 1 passes over a leading space and keeps the word from being
        // empty: "a  b" is cut into "a", " " and " b".
        const std::size_t end = std::min(text.find(' ', start + 1), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::size_t placed = static_cast<std::size_t>(glyphs_.size());
        const int before = x;
        const int previous = previous_;
        if (!PlacePairWise(word, x)) {
            // PlacePairWise may have added glyphs and moved x and previous_ before it failed;
            // PlaceWhole needs the state from before the word.
            glyphs_.resize(static_cast<qsizetype>(placed));
            positions_.resize(static_cast<qsizetype>(placed));
            x = before;
            previous_ = previous;
            if (!PlaceWhole(word, end == text.size(), x))
                return false;
        }
        start = end;
    }
    // Reached only when every word was placed, so a false answer leaves the caller's run as it
    // was.
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    return true;
}

} // namespace norvik

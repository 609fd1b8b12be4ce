#include "widgets/QtCanvas.h"
#include "RecordingCanvas.h"
#include "map/MapPaintBox.h"
#include "model/Sides.h"

#include <QGuiApplication>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace norvik;

namespace {

Rgb PixelAt(const QtCanvas& canvas, int x, int y)
{
    const QRgb pixel = canvas.Image().pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

// The lit runs of row y from column 0 up to `end`, and the gaps between them.
struct Runs {
    int LongestLit = 0;
    int Gaps = 0;
    int Lit = 0;
};

Runs RowRuns(const QtCanvas& canvas, int y, int end)
{
    Runs runs;
    int run = 0;
    for (int x = 0; x < end; ++x) {
        if (PixelAt(canvas, x, y) == Rgb{}) {
            if (run > 0)
                ++runs.Gaps;
            run = 0;
            continue;
        }
        ++runs.Lit;
        runs.LongestLit = std::max(runs.LongestLit, ++run);
    }
    return runs;
}

const Rgb Dim{0, 0, 128};

// Four columns of two rows: red, green, blue, black.
void PaintStripes(QtCanvas& source)
{
    const Rgb colours[] = {ImperialRed, RebelGreen, {0, 0, 255}, {}};
    for (int column = 0; column < 4; ++column)
        source.FillRect({column, 0, column + 1, 2}, colours[column]);
}

// The canvas's image at one pixel to the point, each pixel made a square of two by two.
QImage Doubled(const QtCanvas& canvas)
{
    QImage doubled =
        canvas.Image().scaled(canvas.Width() * 2, canvas.Height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    return doubled;
}

} // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void mirroredOrCopyTurnsTheColumnsAndKeepsWhatLayBeneath()
    {
        QtCanvas source(4, 2);
        PaintStripes(source);
        QtCanvas map(16, 4);
        map.FillRect({0, 0, 16, 4}, Dim);
        map.CopyRect({10, 1, 6, 3}, source, {0, 0, 4, 2}, CopyMode::Or);
        QCOMPARE(PixelAt(map, 9, 1), (Rgb{255, 0, 128}));
        QCOMPARE(PixelAt(map, 8, 2), (Rgb{0, 255, 128}));
        QCOMPARE(PixelAt(map, 7, 1), (Rgb{0, 0, 255}));
        QCOMPARE(PixelAt(map, 6, 1), Dim);
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 1}, {5, 1}, {9, 0}, {9, 3}})
            QCOMPARE(PixelAt(map, x, y), Dim);
    }

    void plainCopyReplacesThePixels()
    {
        QtCanvas source(4, 2);
        PaintStripes(source);
        QtCanvas map(8, 2);
        map.FillRect({0, 0, 8, 2}, Dim);
        map.CopyRect({2, 0, 6, 2}, source, {0, 0, 4, 2}, CopyMode::Copy);
        QCOMPARE(PixelAt(map, 2, 0), ImperialRed);
        QCOMPARE(PixelAt(map, 5, 1), Rgb{});
        QCOMPARE(PixelAt(map, 6, 0), Dim);
    }

    void sourcePartlyOutsideCopiesOnlyWhatIsInside()
    {
        QtCanvas source(4, 2);
        PaintStripes(source);
        QtCanvas map(8, 2);
        map.FillRect({0, 0, 8, 2}, Dim);
        map.CopyRect({0, 0, 4, 2}, source, {2, 0, 6, 2}, CopyMode::Copy);
        QCOMPARE(PixelAt(map, 0, 0), (Rgb{0, 0, 255}));
        QCOMPARE(PixelAt(map, 1, 0), Rgb{});
        QCOMPARE(PixelAt(map, 2, 0), Dim);
        QCOMPARE(PixelAt(map, 3, 1), Dim);
    }

    // At two pixels to the point every drawing keeps its coordinates in points: lines come out
    // two pixels wide, without blended edges, and the icons' pixel art is copied by whole
    // pixels. Each drawing matches its picture at one pixel to the point, doubled.
    void atTwoPixelsToThePointDrawingsAreTheirPictureDoubled()
    {
        QtCanvas icons(4, 2);
        PaintStripes(icons);
        const std::vector<std::pair<const char*, std::function<void(QtCanvas&)>>> drawings = {
            {"across",
             [](QtCanvas& c) {
                 c.MoveTo({1, 3}), c.LineTo({14, 3});
             }},
            {"down",
             [](QtCanvas& c) {
                 c.MoveTo({5, 7}), c.LineTo({5, 0});
             }},
            {"outline",
             [](QtCanvas& c) {
                 const Point corners[] = {{2, 1}, {12, 1}, {12, 6}, {2, 6}};
                 c.Polygon(corners);
             }},
            {"marker",
             [](QtCanvas& c) {
                 c.SetBrush(RebelGreen);
                 const Point corners[] = {{4, 6}, {6, 6}, {6, 4}, {4, 4}};
                 c.Polygon(corners);
             }},
            {"fill",
             [](QtCanvas& c) {
                 c.FillRect({3, 2, 9, 5}, ImperialRed);
             }},
            {"icon",
             [&icons](QtCanvas& c) {
                 c.CopyRect({2, 1, 6, 3}, icons, {0, 0, 4, 2}, CopyMode::Copy);
             }},
            {"mirrored icon over the map",
             [&icons](QtCanvas& c) {
                 c.FillRect({0, 0, 16, 8}, Dim);
                 c.CopyRect({10, 1, 6, 3}, icons, {0, 0, 4, 2}, CopyMode::Or);
             }},
            {"buffer to buffer",
             [](QtCanvas& c) {
                 QtCanvas back(16, 8, 2);
                 back.FillRect({2, 2, 7, 4}, ImperialRed);
                 c.CopyRect({6, 3, 11, 5}, back, {2, 2, 7, 4}, CopyMode::Copy);
             }},
        };
        for (const auto& [name, draw] : drawings) {
            QtCanvas single(16, 8);
            QtCanvas twice(16, 8, 2);
            for (QtCanvas* canvas : {&single, &twice}) {
                canvas->SetPenColour(RebelGreen);
                draw(*canvas);
            }
            QCOMPARE(twice.Width(), 16);
            QCOMPARE(twice.Image().size(), QSize(32, 16));
            QVERIFY2(twice.Image() == Doubled(single), name);
            QVERIFY2(single.Image() != QtCanvas(16, 8).Image(), name);
        }
    }

    // Dotted and dashed lines keep their breaks in points; a label hangs from the same corner,
    // drawn at the finer pixels rather than stretched.
    void atTwoPixelsToThePointPatternsAndLabelsKeepTheirPlace()
    {
        QtCanvas canvas(48, 4, 2);
        canvas.SetPenColour(RebelGreen);
        canvas.SetPenStyle(PenStyle::Dashed);
        canvas.MoveTo({0, 1});
        canvas.LineTo({40, 1});
        const Runs dashed = RowRuns(canvas, 2, 96);
        QVERIFY(dashed.Gaps > 0);
        QVERIFY(dashed.LongestLit >= 6 && dashed.LongestLit <= 16);
        QCOMPARE(RowRuns(canvas, 3, 96).Lit, dashed.Lit);
        QCOMPARE(RowRuns(canvas, 1, 96).Lit + RowRuns(canvas, 4, 96).Lit, 0);

        QtCanvas single(60, 30);
        QtCanvas twice(60, 30, 2);
        for (QtCanvas* labelled : {&single, &twice}) {
            labelled->SetFont(MapTextFont());
            labelled->TextOut({10, 8}, "Red 1", {255, 255, 255});
        }
        const auto litBounds = [](const QImage& image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) > 0)
                        bounds |= QRect(x, y, 1, 1);
            return bounds;
        };
        const QRect points = litBounds(single.Image());
        const QRect pixels = litBounds(twice.Image());
        QVERIFY(std::abs(pixels.left() - points.left() * 2) <= 2);
        QVERIFY(std::abs(pixels.top() - points.top() * 2) <= 3);
        QVERIFY(std::abs(pixels.width() - points.width() * 2) <= 4);
        // Finer than the doubled label: some edges fall on odd pixels.
        QVERIFY(twice.Image() != Doubled(single));
    }

    // A canvas moved to another density starts black at the new pixels and keeps its size and font.
    void changingThePixelRatioStartsAfreshAtTheSameSize()
    {
        QtCanvas canvas(20, 10);
        canvas.SetFont(MapTextFont());
        canvas.FillRect({0, 0, 20, 10}, Dim);
        canvas.SetPixelRatio(2);
        QCOMPARE(canvas.Width(), 20);
        QCOMPARE(canvas.Height(), 10);
        QCOMPARE(canvas.Image().size(), QSize(40, 20));
        QCOMPARE(canvas.Image().devicePixelRatio(), 2.0);
        QCOMPARE(PixelAt(canvas, 39, 19), Rgb{});
        QtCanvas fresh(20, 10, 2);
        fresh.SetFont(MapTextFont());
        canvas.TextOut({1, 1}, "Wave", {255, 255, 255});
        fresh.TextOut({1, 1}, "Wave", {255, 255, 255});
        QVERIFY(canvas.Image() == fresh.Image());
    }

    void sourceWithoutPixelsCopiesNothing()
    {
        const RecordingCanvas recorder(4, 2);
        QtCanvas map(8, 2);
        map.FillRect({0, 0, 8, 2}, Dim);
        map.CopyRect({0, 0, 4, 2}, recorder, {0, 0, 4, 2}, CopyMode::Copy);
        QCOMPARE(PixelAt(map, 0, 0), Dim);
    }

    // Solid lines leave out their end point; dotted and dashed ones break, dashes longer.
    void penStylesGiveTheirPattern()
    {
        struct Case {
            PenStyle Style;
            int MinLongest;
            int MaxLongest;
            bool Broken;
        };
        const Case cases[] = {
            {PenStyle::Solid, 40, 40, false}, {PenStyle::Dotted, 1, 2, true}, {PenStyle::Dashed, 3, 8, true}};
        for (const Case& c : cases) {
            QtCanvas canvas(48, 4);
            canvas.SetPenColour(RebelGreen);
            canvas.SetPenStyle(c.Style);
            canvas.MoveTo({0, 1});
            canvas.LineTo({40, 1});
            const Runs runs = RowRuns(canvas, 1, 40);
            QVERIFY2(runs.LongestLit >= c.MinLongest && runs.LongestLit <= c.MaxLongest,
                     qPrintable(QString::number(runs.LongestLit)));
            QCOMPARE(runs.Gaps > 0, c.Broken);
            QCOMPARE(PixelAt(canvas, 40, 1), Rgb{});
            QCOMPARE(RowRuns(canvas, 0, 48).Lit + RowRuns(canvas, 2, 48).Lit, 0);
        }
    }

    // The point marker: a filled square of three by three pixels.
    void smallPolygonFillsItsSquare()
    {
        QtCanvas canvas(10, 10);
        canvas.SetPenColour(RebelGreen);
        canvas.SetBrush(RebelGreen);
        const Point corners[] = {{4, 6}, {6, 6}, {6, 4}, {4, 4}};
        canvas.Polygon(corners);
        int lit = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (PixelAt(canvas, x, y) != Rgb{}) {
                    ++lit;
                    QVERIFY(x >= 4 && x <= 6 && y >= 4 && y <= 6);
                }
        QCOMPARE(lit, 9);
    }

    // A text hangs from its top-left corner, on a clear background, in the colour of each
    // write, though its layout is kept from the first.
    void textHangsFromItsCornerInTheColourOfEachWrite()
    {
        QtCanvas canvas(60, 40);
        const int height = QFontMetrics(QFont()).height();
        canvas.FillRect({0, 0, 60, 40}, {0, 0, 90});
        canvas.TextOut({10, 8}, "WM", {255, 255, 0});
        canvas.TextOut({10, 8 + height}, "WM", {0, 255, 0});
        int top = 40, left = 60;
        bool yellow = false, green = false, blueLeft = false;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const Rgb pixel = PixelAt(canvas, x, y);
                if (pixel == Rgb{0, 0, 90}) {
                    blueLeft = true;
                    continue;
                }
                top = std::min(top, y);
                left = std::min(left, x);
                yellow = yellow || (pixel.Red > 200 && pixel.Green > 200 && pixel.Blue < 100 && y < 8 + height);
                green = green || (pixel.Red < 60 && pixel.Green > 200 && y >= 8 + height);
            }
        QVERIFY(blueLeft);
        QVERIFY(top >= 8 && top < 8 + height / 2);
        QVERIFY(left >= 10 && left < 14);
        QVERIFY(yellow);
        QVERIFY(green);
    }

    // Labels placed glyph by glyph land on the pixels of their whole layout: kerned pairs,
    // ligatures inside and at the end of a word, bytes above 127, control bytes, texts cut by
    // every edge and texts wholly off the canvas, in the map's font and the default one.
    void labelsPlacedGlyphByGlyphMatchTheirWholeLayout()
    {
        const std::string labels[] = {"   AVATAR To Ty",
                                      "   Asteroid field 1234",
                                      "  w 2 office fi",
                                      "  HYP Tiffi",
                                      "   \xC6ther \xE9t\xE9 \xFF",
                                      "  Wave\t2 fl",
                                      "p",
                                      "",
                                      "  ffi  ffl   Wave",
                                      "   \x85\x9F x"};
        const Point corners[] = {{4, 6}, {-45, 20}, {150, 2}, {20, -9}, {60, 36}, {-400, 10}, {30, 300}};
        for (const QFont& font : {MapTextFont(), QFont()}) {
            QtCanvas placed(200, 48);
            QtCanvas whole(200, 48);
            for (QtCanvas* canvas : {&placed, &whole}) {
                canvas->SetFont(font);
                canvas->FillRect({0, 0, 200, 48}, Dim);
            }
            whole.SetTextLayout(TextLayout::Whole);
            for (const std::string& label : labels)
                for (const Point corner : corners) {
                    placed.TextOut(corner, label, {255, 220, 90});
                    whole.TextOut(corner, label, {255, 220, 90});
                    QVERIFY2(placed.Image() == whole.Image(), label.c_str());
                }
            QVERIFY(placed.Image() != QtCanvas(200, 48).Image());
        }
    }
};

QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"

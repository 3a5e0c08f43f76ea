/*
 * Tests draw on an off-screen SdlPainter, take a screenshot and judge it by single pixels or by
 * counts of changed pixels. BlackCanvas gives them an opaque black ground, so a black pixel
 * afterwards was left alone, clipped or tinted away. Clips, text and texture caches live in the
 * painter, so the order of calls within a test matters, and a new screenshot is needed after
 * further drawing. The last test draws nothing: it checks only the error that an unreadable font
 * raises.
 */
#include "engine/draw/SdlPainter.h"

#include "DrawChecks.h"
#include "device/Files.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mavrel::engine {
namespace {

using testing::ColorNear;
using testing::PixelAt;
using testing::PixelsDifferentFrom;

const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

// The ground is opaque, so blends have a known result: half-transparent red over it must come out
// as 0.5 red.
std::unique_ptr<SdlPainter> BlackCanvas(int w = 200, int h = 100, SdlPainter::Options o = {}) {
    auto painter = SdlPainter::OffScreen(w, h, o);
    painter->Clear(kBlack);
    return painter;
}

// One pixel inside and one outside per shape catch both a shape that is missing and one that
// spills over.
TEST(SdlPainterTest, ShapesColourTheirPixelsAndNoOthers) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> draw;
        Vector2 inside;
        Vector2 outside;
    };
    const Case cases[] = {
        {"rect",
         [](Painter& p) {
             // Rectangles are x, y, width, height: this one ends at x 60 and y 40, so (21, 11)
             // lies just inside one corner and (61, 41) just past the opposite one.
             p.FillRect({20, 10, 40, 30}, kRed);
         },
         {21, 11},
         {61, 41}},
        {"stroke edge drawn, middle left",
         [](Painter& p) {
             // The outside point (40, 25) is the middle of the rectangle, so a stroke that filled
             // its interior would fail here.
             p.StrokeRect({20, 10, 40, 30}, kRed, 3);
         },
         {21, 20},
         {40, 25}},
        {"ellipse: centre in, bounding corner out",
         [](Painter& p) {
             // The centre is (50, 30) and the radii are 30 and 20. For (22, 12) the ellipse sum is
             // (28/30)² + (18/20)², about 1.68; above 1 is outside, though still within the
             // bounding box.
             p.FillEllipse({20, 10, 60, 40}, kRed);
         },
         {50, 30},
         {22, 12}},
        {"triangle",
         [](Painter& p) {
             // The slanted side is x + y = 100. (20, 20) sums to 40 and is inside; (80, 80) sums
             // to 160 and is outside, yet within the bounding box.
             const Vector2 t[] = {{10, 10}, {90, 10}, {10, 90}};
             p.FillPolygon(t, kRed);
         },
         {20, 20},
         {80, 80}},
        {"thick line covers its width",
         [](Painter& p) {
             // Six wide about y 50 spans 47 to 53, so y 52 is red only if the width is applied.
             p.Line({10, 50}, {150, 50}, kRed, 6);
         },
         {80, 52},
         {80, 57}},
        {"thin line",
         [](Painter& p) {
             p.Line({10, 50}, {150, 50}, kRed);
         },
         {80, 50},
         {80, 53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas per case, since red left by an earlier shape could pass for this one's.
        auto painter = BlackCanvas();
        c.draw(*painter);
        const Texture shot = painter->Screenshot();
        EXPECT_TRUE(ColorNear(PixelAt(shot, c.inside.x, c.inside.y), kRed));
        EXPECT_TRUE(ColorNear(PixelAt(shot, c.outside.x, c.outside.y), kBlack));
    }
}

TEST(SdlPainterTest, ColoursWithAlphaBlendOverWhatIsThere) {
    auto painter = BlackCanvas();
    painter->FillRect({0, 0, 200, 100}, kBlue);
    // Half red over blue gives 0.5 · red + 0.5 · blue, or (0.5, 0, 0.5). The ellipse beside it
    // must blend to the same colour as the rectangle.
    painter->FillRect({0, 0, 100, 100}, {1, 0, 0, 0.5f});
    painter->FillEllipse({100, 0, 100, 100}, {1, 0, 0, 0.5f});
    const Texture shot = painter->Screenshot();
    EXPECT_TRUE(ColorNear(PixelAt(shot, 50, 50), {0.5f, 0, 0.5f, 1}, 0.02f));
    EXPECT_TRUE(ColorNear(PixelAt(shot, 150, 50), {0.5f, 0, 0.5f, 1}, 0.02f));
    // A stroke's bands meet without blending twice at the corners.
    painter->Clear(kBlack);
    painter->StrokeRect({10, 10, 50, 50}, {1, 1, 1, 0.5f}, 4);
    const Texture stroke = painter->Screenshot();
    // (11, 11) lies where the top and left bands cross; the other two points lie on one band each.
    // Blended twice, the corner would be 0.75 white instead of 0.5.
    EXPECT_TRUE(ColorNear(PixelAt(stroke, 11, 11), PixelAt(stroke, 30, 11)));
    EXPECT_TRUE(ColorNear(PixelAt(stroke, 11, 30), PixelAt(stroke, 30, 11)));
}

TEST(SdlPainterTest, ClipsNestAndPopBack) {
    auto painter = BlackCanvas();
    painter->PushClip({10, 10, 100, 50});
    painter->PushClip({50, 0, 100, 100});  // cut to x 50..110, y 10..60
    painter->FillRect({0, 0, 200, 100}, kRed);
    painter->PopClip();                           // back to x 10..110
    painter->FillRect({0, 70, 200, 30}, kGreen);  // outside the remaining clip
    // This strip, y 55 to 60, is within the outer clip. It shows at x 20, left of the inner clip's
    // x 50, only if the pop really restored the outer one.
    painter->FillRect({0, 55, 200, 5}, kBlue);
    painter->PopClip();
    painter->FillRect({190, 90, 10, 10}, kWhite);  // no clip left
    const Texture shot = painter->Screenshot();
    EXPECT_TRUE(ColorNear(PixelAt(shot, 60, 20), kRed));
    EXPECT_TRUE(ColorNear(PixelAt(shot, 30, 20), kBlack));   // cut by the inner clip
    EXPECT_TRUE(ColorNear(PixelAt(shot, 120, 20), kBlack));  // cut by the outer clip
    EXPECT_TRUE(ColorNear(PixelAt(shot, 20, 57), kBlue));    // only the outer clip left
    EXPECT_TRUE(ColorNear(PixelAt(shot, 20, 80), kBlack));
    EXPECT_TRUE(ColorNear(PixelAt(shot, 195, 95), kWhite));

    // Clips that do not meet let nothing through, of any kind of drawing.
    painter->Clear(kBlack);
    // These two span x 0 to 50 and x 100 to 150, so nothing is left between them. An empty
    // intersection must block drawing, not count as having no clip.
    painter->PushClip({0, 0, 50, 50});
    painter->PushClip({100, 0, 50, 50});
    painter->FillRect({0, 0, 200, 100}, kRed);
    painter->FillEllipse({0, 0, 200, 100}, kRed);
    painter->DrawText("Mavrel", {0, 0}, 30, kRed);
    painter->PopClip();
    painter->PopClip();
    EXPECT_EQ(PixelsDifferentFrom(painter->Screenshot(), {0, 0, 200, 100}, kBlack), 0);
}

TEST(SdlPainterTest, TextInksItsMeasuredBoxInItsColour) {
    auto painter = BlackCanvas(400, 100);
    const Vector2 small = painter->MeasureText("Mavrel", 20);
    const Vector2 large = painter->MeasureText("Mavrel", 40);
    // Sizes are compared with each other, not with fixed numbers, because exact widths depend on
    // the font.
    EXPECT_GT(small.x, 0);
    EXPECT_GT(large.x, small.x * 1.5f);
    EXPECT_GT(large.y, small.y);
    EXPECT_GT(painter->MeasureText("Mavrel Mavrel", 20).x, small.x);
    EXPECT_EQ(painter->MeasureText("", 20).x, 0);

    painter->DrawText("Mavrel", {10, 10}, 40, kRed);
    const Texture shot = painter->Screenshot();
    const Rect box{10, 10, large.x, large.y};
    EXPECT_GT(PixelsDifferentFrom(shot, box, kBlack), 50);
    // Ink may overhang the measured width by up to two pixels; beyond that the next 100 columns
    // must be untouched.
    EXPECT_EQ(PixelsDifferentFrom(shot, {box.x + box.width + 2, 0, 100, 100}, kBlack), 0);
    // Smoothed glyph edges mix red with black, so it is enough that one pixel in the box has the
    // full text colour.
    bool redInk = false;
    for (int x = 10; x < 10 + large.x && !redInk; ++x) {
        for (int y = 10; y < 10 + large.y && !redInk; ++y)
            redInk = ColorNear(shot.GetPixel(x, y), kRed);
    }
    EXPECT_TRUE(redInk);
}

TEST(SdlPainterTest, TexturesAreTintedCutAndUploadedAgainWhenTheirPixelsChange) {
    Texture halves(2, 1);
    halves.SetPixel(0, 0, kWhite);
    halves.SetPixel(1, 0, kBlue);
    auto painter = BlackCanvas();
    // The tint multiplies channel by channel: white · red is red, blue · red is black. Each source
    // pixel is stretched to 20 wide, and the samples at x 5 and 35 keep well away from the seam at
    // 20.
    painter->DrawTexture(halves, {0, 0, 2, 1}, {0, 0, 40, 20}, {1, 0, 0, 1});
    painter->DrawTexture(halves, {1, 0, 1, 1}, {100, 0, 20, 20}, kWhite);
    Texture shot = painter->Screenshot();
    EXPECT_TRUE(ColorNear(PixelAt(shot, 5, 10), kRed));     // white tinted red
    EXPECT_TRUE(ColorNear(PixelAt(shot, 35, 10), kBlack));  // blue tinted red
    EXPECT_TRUE(ColorNear(PixelAt(shot, 110, 10), kBlue));  // the source's right half

    // The texture has been drawn already, so the painter may hold an upload of it. A stale one
    // would give half white, (0.5, 0.5, 0.5), where half green is expected.
    halves.SetPixel(0, 0, kGreen);
    painter->Clear(kBlack);
    painter->DrawTexture(halves, {0, 0, 2, 1}, {0, 0, 40, 20}, {1, 1, 1, 0.5f});
    shot = painter->Screenshot();
    EXPECT_TRUE(ColorNear(PixelAt(shot, 5, 10), {0, 0.5f, 0, 1}, 0.02f));
}

TEST(SdlPainterTest, CachesStayWithinTheirLimits) {
    auto painter =
        BlackCanvas(200, 100, {.fontFile = {}, .textCacheLimit = 3, .textureCacheLimit = 2});
    std::vector<Texture> textures;
    for (int i = 0; i < 5; ++i) {
        painter->DrawText("label " + std::to_string(i), {0, 0}, 12, kWhite);
        // Green is i / 4, so the five textures differ, and the first, with 0, is pure red; the
        // redraw at the end relies on that.
        textures.emplace_back(1, 1).Fill({1, static_cast<float>(i) / 4, 0, 1});
    }
    // The vector has stopped growing by now, so the textures stay at the same addresses while they
    // are drawn.
    for (const auto& t : textures)
        painter->DrawTexture(t, {0, 0, 1, 1}, {0, 0, 10, 10}, kWhite);
    // A cache that emptied itself whenever it was full would end with 2 texts and 1 texture after
    // five of each. The exact limits show that it gives up no more than it must.
    EXPECT_EQ(painter->CachedTextCount(), 3u);
    EXPECT_EQ(painter->CachedTextureCount(), 2u);
    // What was dropped is drawn again from the engine's copy.
    painter->Clear(kBlack);
    painter->DrawTexture(textures[0], {0, 0, 1, 1}, {0, 0, 10, 10}, kWhite);
    EXPECT_TRUE(ColorNear(PixelAt(painter->Screenshot(), 5, 5), kRed));
}

TEST(SdlPainterTest, AFontThatCannotBeReadIsAClearError) {
    testkit::TempDir dir;
    files::WriteAllAtomic(dir / "notes.ttf", "not a font");
    // One path does not exist, the other is a file whose content is no font; both must fail in the
    // same way.
    for (const auto& file : {dir / "missing.ttf", dir / "notes.ttf"}) {
        SCOPED_TRACE(file.string());
        try {
            SdlPainter::OffScreen(10, 10, {.fontFile = file});
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const FontError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace mavrel::engine

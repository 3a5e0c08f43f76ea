/*
 * Draws small object trees through the renderer into a recording painter and checks the calls it
 * receives: their kind, rectangle, clip, colour, text and order. A test builds its tree, calls
 * Draw, then reads the calls, the screen rectangles or the hit tests. Each Draw replaces the calls
 * of the one before, so a value needed for a later comparison is copied first. Positions count
 * upwards from the parent's centre while screen rectangles count down from the top left, so the
 * middle of the 1080x1920 canvas is (540, 960).
 */
#include "RendererTestKit.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/paint/CustomPaint.h"
#include "engine/paint/Placeholders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <memory>

namespace mavrel::engine {
namespace {

using Kind = RecordingPainter::Kind;

// Sequence knows the custom paint's line by this colour, so another line drawn in it would be
// reported as a mark too.
constexpr Color kMark{1, 0, 1, 1};

struct MarkPaint : CustomPaint {
    void Paint(Painter& p) override { p.Line({0, 0}, {1, 1}, kMark); }
};

// The painter records a texture call under the texture's name, which is how the tests tell
// pictures apart.
std::shared_ptr<Texture> Pixels(std::string name) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->name = std::move(name);
    return texture;
}

// The tolerance covers hex colours that only come near a round number: 80 hex is 128/255, and at
// half alpha it gives 0.25098 where a case expects 0.25.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

class RendererPaintTest : public RendererFixture {
protected:
    Image& Picture(GameObject& parent, std::string name, Vector2 size = {100, 100},
                   Vector3 at = {}) {
        // The name is not moved here, because the next line still needs it to build the texture's
        // name.
        Image& image = Sized(name, parent, size, at).AddComponent<Image>();
        image.sprite = Sprite::Create(Pixels(name + "-tex"), {0, 0, 2, 2}, {0.5f, 0.5f});
        return image;
    }
    Label& Text(GameObject& parent, std::string name, std::string text) {
        Label& label = Make(std::move(name), &parent).AddComponent<Label>();
        label.text = std::move(text);
        return label;
    }
    // What was drawn, as texture names, texts and "mark" for the custom paint.
    std::vector<std::string> Sequence() const {
        // Fills, strokes and the clear are left out, so the expected lists hold only what names
        // itself and stay short when a widget also draws a face or a frame.
        std::vector<std::string> out;
        for (const auto& c : painter.Calls()) {
            if (c.kind == Kind::Texture || c.kind == Kind::Text)
                out.push_back(c.text);
            else if (c.kind == Kind::Line && c.color == kMark)
                out.push_back("mark");
        }
        return out;
    }
};

TEST_F(RendererPaintTest, DrawsRootsThenChildrenInOrderAndSkipsWhatIsInactive) {
    GameObject& canvas = Canvas();
    Image& a = Picture(canvas, "A", {100, 100}, {-300, 0, 0});
    Text(a.Object(), "A1", "a1");
    GameObject& hidden = Make("B", &canvas);
    Text(hidden, "B1", "b1");
    // An inactive object takes its children with it, although B1 itself was never switched off.
    // The picture called Off covers the other case: its object stays active and only the component
    // is disabled.
    hidden.SetActive(false);
    Image& c = Picture(canvas, "C", {100, 100}, {300, 0, 0});
    c.Object().AddComponent<MarkPaint>();
    Text(c.Object(), "C1", "c1");
    Image& off = Picture(canvas, "Off", {100, 100}, {0, 300, 0});
    off.SetEnabled(false);
    // A second root, made after the canvas, so all of it has to come after everything the first
    // root draws.
    GameObject& second = Make("Second");
    second.GetTransform().rectSize = {1080, 1920};
    Text(second, "S", "second");
    Draw();
    // A custom painting comes after its object's widget, before its children.
    EXPECT_EQ(Sequence(),
              (std::vector<std::string>{"A-tex", "a1", "C-tex", "mark", "c1", "second"}));
    // What was not drawn has no screen rectangle at all, rather than an empty one.
    EXPECT_FALSE(renderer.ScreenRectOf(*hidden.FindChild("B1")).has_value());
    EXPECT_EQ(painter.Calls().front().kind, Kind::Clear);
}

TEST_F(RendererPaintTest, RichTextTagsColourAndSizeTheirRuns) {
    Label& label = Text(Canvas(), "Label", "");
    label.fontSize = 20;
    // Half alpha on the label shows that a tag's colour replaces red, green and blue but
    // multiplies the alpha: a tag without alpha keeps 0.5, and one with 80 hex ends near 0.25.
    label.color = {1, 1, 1, 0.5f};
    struct Case {
        const char* text;
        const char* piece;
        Color color;
        float height;
    };
    // Besides plain colours the cases cover nesting, where closing the inner tag brings back the
    // outer red, and an unknown colour name, where the tag vanishes but its text stays in the
    // label's own colour.
    const Case cases[] = {
        {"<color=#ff0000>Red</color> plain", "Red", {1, 0, 0, 0.5f}, 20},
        {"<color=#ff0000>Red</color> plain", "plain", {1, 1, 1, 0.5f}, 20},
        {"<color=#00ff0080>half</color>", "half", {0, 1, 0, 0.25f}, 20},
        {"<color=blue>named</color>", "named", {0, 0, 1, 0.5f}, 20},
        {"<color=\"orange\">quoted</color>", "quoted", {1, 165 / 255.0f, 0, 0.5f}, 20},
        {"<b>bold</b> <i>it</i>", "bold", {1, 1, 1, 0.5f}, 20},
        {"<size=40>big</size> small", "big", {1, 1, 1, 0.5f}, 40},
        {"<size=40>big</size> small", "small", {1, 1, 1, 0.5f}, 20},
        {"<color=#ff0000>a <color=#0000ff>b</color> c</color>", "b", {0, 0, 1, 0.5f}, 20},
        {"<color=#ff0000>a <color=#0000ff>b</color> c</color>", "c", {1, 0, 0, 0.5f}, 20},
        {"<color=nonsense>kept</color>", "kept", {1, 1, 1, 0.5f}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.piece);
        label.text = c.text;
        Draw();
        // Each run is recorded as a text of its own without the spaces at its edges, so "plain" is
        // found although a space stands between it and the closing tag.
        const auto* call = painter.FindText(c.piece);
        // Fatal, because the pointer is followed next; a failure ends the test and the remaining
        // cases do not run.
        ASSERT_NE(call, nullptr);
        ExpectColor(call->color, c.color);
        EXPECT_EQ(call->rect.height, c.height);
    }
    // With rich text off the tags are ordinary characters and the whole string is drawn as one
    // text.
    label.richText = false;
    label.text = "<b>raw</b>";
    Draw();
    EXPECT_NE(painter.FindText("<b>raw</b>"), nullptr);
}

// A space before a tag parts the words as one after it does: "Lets
// <color=...>CHANGE</color> your" reads as three words, not "LetsCHANGE".
TEST_F(RendererPaintTest, ASpaceAtARunsEndPartsItFromTheNextRun) {
    Label& label = Text(Canvas(), "Label", "Lets <color=#ff0000>GO</color> now");
    label.fontSize = 20;
    Draw();
    const auto* lets = painter.FindText("Lets");
    const auto* go = painter.FindText("GO");
    const auto* now = painter.FindText("now");
    ASSERT_TRUE(lets && go && now);
    const float before = go->rect.x - (lets->rect.x + lets->rect.width);
    const float after = now->rect.x - (go->rect.x + go->rect.width);
    // Checked before the comparison, since two gaps of zero would be equal as well and let joined
    // words pass.
    EXPECT_GT(after, 0);
    EXPECT_FLOAT_EQ(before, after);
}

TEST_F(RendererPaintTest, CanvasGroupsMultiplyTheAlphaOfEverythingBelow) {
    GameObject& canvas = Canvas();
    GameObject& outer = Make("Outer", &canvas);
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Make("Inner", &outer);
    auto& group = inner.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Image& picture = Picture(inner, "P");
    picture.color = {1, 1, 1, 0.8f};
    Text(inner, "L", "faded");
    Draw();
    // The groups multiply to 0.5 * 0.5 = 0.25. The picture's own 0.8 brings it to 0.2, while the
    // opaque label shows the 0.25 itself.
    EXPECT_FLOAT_EQ(CallsOf(Kind::Texture).at(0).color.a, 0.2f);
    EXPECT_FLOAT_EQ(painter.FindText("faded")->color.a, 0.25f);
    // A disabled group drops out of the product but the one above it still counts: 0.8 * 0.5 =
    // 0.4.
    group.SetEnabled(false);
    Draw();
    EXPECT_FLOAT_EQ(CallsOf(Kind::Texture).at(0).color.a, 0.4f);
}

TEST_F(RendererPaintTest, AScrollViewMovesItsContentAndCutsItToTheView) {
    GameObject& canvas = Canvas();
    GameObject& viewObject = Sized("View", canvas, {400, 200});
    auto& view = viewObject.AddComponent<ScrollView>();
    view.viewportSize = {400, 200};
    view.verticalBar = &Make("Bar", &viewObject).AddComponent<ScrollBar>();
    GameObject& content = Sized("Content", viewObject, {400, 1000});
    view.SetContentSize({400, 1000});
    // The content reaches 500 above its centre and the row is 100 high, so a centre at 450 puts
    // the row's top edge on the content's. That is why the loop expects the same y for both.
    Image& row = Picture(content, "Row", {400, 100}, {0, 450, 0});  // the content's top row
    row.Object().AddComponent<Button>();
    // A sibling of the view rather than part of its content, there to show that the view's clip
    // ends with the view.
    Text(canvas, "After", "after").Object().GetTransform().localPosition = {0, 600, 0};
    const Rect viewport{340, 860, 400, 200};
    struct Case {
        float position;
        float contentTop;
    };
    // 1 shows the content's top, 0 its bottom.
    for (const Case c : {Case{1, 860}, Case{0, 60}, Case{0.5f, 460}}) {
        SCOPED_TRACE(c.position);
        // The content is 800 taller than the view, and its top stands at 860 - 800 * (1 -
        // position): 860 at 1, 460 at 0.5 and 60 at 0.
        view.SetVerticalPosition(c.position);
        Draw();
        EXPECT_EQ(RectOf(content).y, c.contentTop);
        const auto drawn = CallsOf(Kind::Texture).at(0);
        EXPECT_EQ(drawn.rect.y, c.contentTop);
        EXPECT_EQ(drawn.clip, viewport);
        // The bar is drawn over the content, at the right edge, in the view.
        const auto fills = CallsOf(Kind::FillRect);
        ASSERT_FALSE(fills.empty());
        // The last fill is taken for the bar, which holds only while the bar is painted after the
        // content and nothing later fills a rectangle.
        EXPECT_EQ(fills.back().rect.x + fills.back().rect.width, viewport.x + viewport.width);
        EXPECT_EQ(fills.back().rect.height, 40);  // a fifth of the view shows
        EXPECT_EQ(painter.FindText("after")->clip, (Rect{0, 0, 1080, 1920}));
    }
    // The row is reached where it shows, not where the view cuts it off.
    EXPECT_TRUE(RectOf(row.Object()).Contains(540, 500));
    // This relies on the loop ending at position 0.5: the row then spans 460 to 560, which
    // contains the point, but the view starts at 860, so the tap must find nothing.
    EXPECT_EQ(renderer.HitTest({540, 500}), nullptr);
    view.SetVerticalPosition(1);
    Draw();
    // Back at the top the row spans 860 to 960, inside the view, and the same button can be
    // reached.
    EXPECT_EQ(renderer.HitTest({540, 900}), &row.Object());
}

TEST_F(RendererPaintTest, AScrollBarSetDirectlyMovesTheViewAcrossPanelsPastTheContentsEdges) {
    // Three pages side by side, the outer two past the content's own width,
    // as a paged menu places them; its bar is what a tween moves.
    GameObject& viewObject = Sized("View", Canvas(), {400, 400});
    auto& view = viewObject.AddComponent<ScrollView>();
    view.vertical = false;
    view.viewportSize = {400, 400};
    view.horizontalBar = &Make("Bar", &viewObject).AddComponent<ScrollBar>();
    GameObject& content = Sized("Content", viewObject, {400, 400});
    std::vector<GameObject*> pages;
    for (float x : {-400.0f, 0.0f, 400.0f}) {
        pages.push_back(&Picture(content, "Page", {400, 400}, {x, 0, 0}).Object());
        pages.back()->AddComponent<Button>();
    }
    for (std::size_t shown = 0; shown < pages.size(); ++shown) {
        SCOPED_TRACE(shown);
        // The value goes to the bar, not through the view, and must take effect at the next Draw.
        // Values 0, 0.5 and 1 bring up the pages at -400, 0 and 400, so the travel is the pages'
        // 1200 less the 400 in view.
        view.horizontalBar->SetValue(0.5f * static_cast<float>(shown));
        Draw();
        EXPECT_EQ(RectOf(*pages[shown]), RectOf(viewObject));
        // The three pages share a name, so they are told apart by address; the point is the middle
        // of the view.
        EXPECT_EQ(renderer.HitTest({540, 960}), pages[shown]);
    }
}

TEST_F(RendererPaintTest, AButtonTintsItsPictureOrFaceByItsState) {
    GameObject& canvas = Canvas();
    GameObject& pictured = Sized("Pictured", canvas, {200, 100}, {-300, 0, 0});
    Image& image = pictured.AddComponent<Image>();
    image.sprite = Sprite::Create(Pixels("face"), {0, 0, 2, 2}, {0.5f, 0.5f});
    Button& withPicture = pictured.AddComponent<Button>();
    GameObject& plain = Sized("Plain", canvas, {200, 100}, {300, 0, 0});
    Button& bare = plain.AddComponent<Button>();
    // The third colour is the pressed one and the fourth the disabled one, as the cases below
    // expect. All four differ, so a mixed-up state would show.
    for (Button* b : {&withPicture, &bare})
        b->colors = {
            {1, 1, 1, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 0.5f}};
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer; what they need
        // comes in as arguments.
        void (*apply)(Input&, Button&);
        Color tint;
    };
    const Case cases[] = {
        {"normal", [](Input&, Button&) {}, {1, 1, 1, 1}},
        {"pressed", [](Input& in, Button& b) { in.Press(b.Object()); }, {0.5f, 0.5f, 0.5f, 1}},
        {"disabled", [](Input&, Button& b) { b.SetInteractable(false); }, {0.2f, 0.2f, 0.2f, 0.5f}},
    };
    // Filled in by the normal case, which therefore has to stay first: the later faces are checked
    // as multiples of this colour.
    Color normalFace;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Button* b : {&withPicture, &bare}) {
            // Undoes the disabled case, so that a case added after it would not start with dead
            // buttons.
            b->SetInteractable(true);
            c.apply(kit.GetInput(), *b);
        }
        Draw();
        ExpectColor(CallsOf(Kind::Texture).at(0).color, c.tint);
        const Color face = CallsOf(Kind::FillRect).at(0).color;
        if (c.tint == Color::White())
            normalFace = face;
        // The expected alpha is the tint's alone, which holds because the untinted face is opaque.
        ExpectColor(face, {normalFace.r * c.tint.r, normalFace.g * c.tint.g,
                           normalFace.b * c.tint.b, c.tint.a});
        // Ends the press before the next case; otherwise a button would still count as held down
        // there.
        kit.GetInput().Release(nullptr);
    }
    // With the picture as its target the button already coloured it.
    withPicture.targetGraphic = &image;
    image.color = {0, 1, 0, 1};
    // Both buttons are still disabled from the last case, so a second tint by the renderer would
    // show as {0, 0.2, 0, 0.5} instead of the picture's own green.
    Draw();
    ExpectColor(CallsOf(Kind::Texture).at(0).color, {0, 1, 0, 1});
}

TEST_F(RendererPaintTest, AButtonHoldingPicturesIsATouchAreaWithoutAFace) {
    GameObject& canvas = Canvas();
    GameObject& worded = Sized("Worded", canvas, {200, 100}, {0, 300, 0});
    worded.AddComponent<Button>();
    Text(worded, "Text", "Go");
    Draw();
    // One fill and one outline make up the face of a button that holds only words. This count is
    // the base for the check after the second button is added.
    EXPECT_EQ(CallsOf(Kind::FillRect).size(), 1u);
    EXPECT_EQ(CallsOf(Kind::StrokeRect).size(), 1u);

    GameObject& screen = Sized("Screen", canvas, {600, 600}, {0, -300, 0});
    screen.AddComponent<Button>();
    // A one-pixel picture still shows as a tile a finger can find.
    Image& chest = Make("Chest", &screen).AddComponent<Image>();
    chest.sprite = Sprite::Create(Pixels("chest"), {0, 0, 1, 1}, {0.5f, 0.5f});
    Draw();
    // The chest has a texture and is recorded as a texture call, so any extra fill would be a face
    // drawn for the button around it.
    EXPECT_EQ(CallsOf(Kind::FillRect).size(), 1u);  // still only the worded one
    EXPECT_EQ(RectOf(chest.Object()).width, 64);
}

TEST_F(RendererPaintTest, HitTestFindsTheTopmostObjectInputReaches) {
    GameObject& canvas = Canvas();
    // Placed on one spot: siblings without a position would be stacked apart.
    const Vector3 spot{50, 0, 0};
    GameObject& under = Sized("Under", canvas, {400, 400}, spot);
    under.AddComponent<Button>();
    GameObject& over = Sized("Over", canvas, {200, 200}, spot);
    over.AddComponent<Button>();
    GameObject& cover = Sized("Cover", canvas, {100, 100}, spot);
    cover.AddComponent<Image>();  // drawn on top, but takes no input
    Draw();
    // The spot is (590, 960) on screen. All three objects cover it, and the picture on top is
    // passed over because it has no button.
    EXPECT_EQ(renderer.HitTest({590, 960}), &over);
    // At x 440 the point is outside the upper button, which spans 490 to 690, but inside the lower
    // one, which spans 390 to 790.
    EXPECT_EQ(renderer.HitTest({590 - 150, 960}), &under);
    EXPECT_EQ(renderer.HitTest({10, 10}), nullptr);

    auto& group = over.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(renderer.HitTest({590, 960}), &under);  // read now, not at the next frame
    group.blocksRaycasts = true;
    // The other flag on its own: a group that is not interactable lets the tap through to what
    // lies below, just as one that does not block does.
    group.interactable = false;
    EXPECT_EQ(renderer.HitTest({590, 960}), &under);

    // Restored first, so that the destruction alone explains why the tap reaches the lower button.
    group.interactable = true;
    // An object destroyed since the frame was drawn is not handed out.
    kit.engine.DestroyNow(over);
    // There is no Draw in between: the last frame still included the destroyed object, and the hit
    // test has to notice that it is gone.
    EXPECT_EQ(renderer.HitTest({590, 960}), &under);

    under.SetActive(false);
    Draw();
    EXPECT_EQ(renderer.HitTest({590, 960}), nullptr);
    // A window shrunk to nothing draws nothing and hits nothing.
    Draw(0, 0);
    EXPECT_EQ(renderer.HitTest({0, 0}), nullptr);
}

// A canvas made first but ordered above draws over the ones made later and
// takes the taps where they overlap; equal orders keep creation order.
TEST_F(RendererPaintTest, ACanvasSortedOnTopDrawsAndHitsAboveOnesMadeLater) {
    GameObject& notices = Canvas();
    // The namespace is spelled out because the fixture's own Canvas() function hides the component
    // type of that name inside a test.
    notices.AddComponent<engine::Canvas>().sortingOrder = 10;
    Image& dialog = Picture(notices, "Dialog", {300, 300}, {50, 0, 0});
    dialog.Object().AddComponent<Button>();
    GameObject& scene = Canvas();
    Image& field = Picture(scene, "Field", {600, 600}, {50, 0, 0});
    field.Object().AddComponent<Button>();
    GameObject& hud = Canvas();
    hud.AddComponent<engine::Canvas>();  // the default order: as one without
    Picture(hud, "Hud", {100, 100}, {0, 800, 0});
    Draw();
    // A button with a picture of its own shows the picture, never its name.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Field-tex", "Hud-tex", "Dialog-tex"}));
    // The dialog spans 440 to 740 and the field 290 to 890, so x 590 lies in both and x 840 in the
    // field alone.
    EXPECT_EQ(renderer.HitTest({590, 960}), &dialog.Object());
    EXPECT_EQ(renderer.HitTest({590 + 250, 960}), &field.Object());

    // Put below, the same canvas draws first and the field takes the tap.
    notices.GetComponent<engine::Canvas>()->sortingOrder = -1;
    Draw();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"Dialog-tex", "Field-tex", "Hud-tex"}));
    EXPECT_EQ(renderer.HitTest({590, 960}), &field.Object());
}

TEST_F(RendererPaintTest, APictureWithoutATextureIsDrawnAsWhatItsNamesTellNeverCaptionedByThem) {
    GameObject& canvas = Canvas();
    Image& card = Sized("Card", canvas, {150, 200}).AddComponent<Image>();
    // The sprite has a name but no texture, and that name decides the placeholder, not the
    // object's name "Card".
    card.sprite = Sprite::Create(nullptr, {}, {0.5f, 0.5f}, "card_hearts_queen");
    card.color = {1, 1, 1, 0.5f};
    Image& bare = Sized("GemIcon", canvas, {80, 80}, {0, 400, 0}).AddComponent<Image>();
    // An object's name is read for what it shows, never written on it; one
    // that names no kind of picture is a neutral frame.
    Image& spell = Sized("SpellImage", canvas, {80, 80}, {0, -400, 0}).AddComponent<Image>();
    Image& plain = Sized("Backdrop", canvas, {80, 80}, {0, -600, 0}).AddComponent<Image>();
    Draw();
    // The expected calls come from painting the placeholders directly, in child order, into a
    // second painter. The rectangles are read from the renderer, so this has to follow Draw.
    RecordingPainter expected;
    PaintPlaceholder(expected, "card_hearts_queen", RectOf(card.Object()), {1, 1, 1, 0.5f});
    PaintPlaceholder(expected, "GemIcon", RectOf(bare.Object()), Color::White());
    PaintPlaceholder(expected, "SpellImage", RectOf(spell.Object()), Color::White());
    // The empty name stands for the neutral frame expected of "Backdrop", which tells of no kind
    // of picture.
    PaintPlaceholder(expected, "", RectOf(plain.Object()), Color::White());
    EXPECT_EQ(painter.FindText("SpellImage"), nullptr);
    EXPECT_EQ(painter.FindText("Backdrop"), nullptr);
    // Fatal, because the loop below indexes both lists by the same count; the frame's extra call
    // is its first, hence the i + 1.
    ASSERT_EQ(painter.Calls().size(), expected.Calls().size() + 1);  // and the clear
    for (std::size_t i = 0; i < expected.Calls().size(); ++i) {
        const auto& got = painter.Calls()[i + 1];
        const auto& want = expected.Calls()[i];
        EXPECT_EQ(got.kind, want.kind) << i;
        EXPECT_EQ(got.rect, want.rect) << i;
        EXPECT_EQ(got.color, want.color) << i;
        EXPECT_EQ(got.text, want.text) << i;
    }
}

TEST_F(RendererPaintTest, SlidersTogglesAndInputFieldsShowTheirState) {
    GameObject& canvas = Canvas();
    Slider& slider = Sized("Volume", canvas, {400, 40}, {0, 600, 0}).AddComponent<Slider>();
    slider.maxValue = 8;
    // A value of 2 out of 8 is a quarter, so on the 400 wide track both the filled part and the
    // handle's centre should reach 100.
    slider.SetValue(2);
    Toggle& toggle = Sized("Sound", canvas, {200, 80}, {0, 300, 0}).AddComponent<Toggle>();
    InputField& field = Sized("Name", canvas, {300, 80}).AddComponent<InputField>();
    field.placeholder = "Your name";
    Draw();
    // The track, then its filled quarter, then the handle at the quarter.
    const auto fills = CallsOf(Kind::FillRect);
    // The slider is the canvas's first child, so the first two fills belong to it; adding a widget
    // before it would shift these indexes.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[1].rect.width, fills[0].rect.width / 4);
    const auto handle = CallsOf(Kind::FillEllipse).at(0);
    EXPECT_FLOAT_EQ(handle.rect.x + handle.rect.width / 2, fills[0].rect.x + 100);
    ASSERT_NE(painter.FindText("Your name"), nullptr);
    // Copied now, because the next Draw replaces the calls; typed text must then appear in a
    // different colour from this hint.
    const Color hint = painter.FindText("Your name")->color;
    const std::size_t offCalls = painter.Calls().size();

    toggle.SetIsOn(true);
    field.SetText("a name much longer than the field is wide");
    Draw();
    EXPECT_GT(painter.Calls().size(), offCalls);  // the toggle's mark and frame
    const auto* typed = painter.FindText("a name much longer than the field is wide");
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed->color, hint);
    // A long entry shows its end, cut to the field.
    const Rect box = RectOf(field.Object());
    EXPECT_LT(typed->rect.x, box.x);
    // The text is aligned by its end, 12 pixels inside the right edge: in a field from 390 to 690
    // it ends at 678 and its start runs out to the left.
    EXPECT_NEAR(typed->rect.x + typed->rect.width, box.x + box.width - 12, 0.01);
    EXPECT_TRUE(box.Contains(typed->clip.x, typed->clip.y));
    EXPECT_LT(typed->clip.width, box.width);
}

TEST_F(RendererPaintTest, PicturesShowTheirFillAndPlayingParticlesTheirSparks) {
    GameObject& canvas = Canvas();
    Image& bar = Picture(canvas, "Bar", {400, 50}, {0, 300, 0});
    // The full bar would be {340, 635, 400, 50}; a quarter of it keeps the left edge and is 100
    // wide.
    bar.SetFillAmount(0.25f);
    RawImage& raw = Sized("Raw", canvas, {100, 100}, {0, -300, 0}).AddComponent<RawImage>();
    raw.texture = Pixels("raw-tex");
    raw.color = {1, 0, 0, 1};
    GameObject& burst = Sized("Burst", canvas, {100, 100});
    auto& emitter = burst.AddComponent<ParticleEmitter>();
    Draw();
    const auto textures = CallsOf(Kind::Texture);
    ASSERT_EQ(textures.size(), 2u);
    // The bar is cut from its left.
    EXPECT_EQ(textures[0].rect, (Rect{340, 635, 100, 50}));
    EXPECT_EQ(textures[1].text, "raw-tex");
    ExpectColor(textures[1].color, {1, 0, 0, 1});
    // An emitter that was never played draws nothing, so the ellipses after Play can only be its
    // sparks.
    EXPECT_TRUE(CallsOf(Kind::FillEllipse).empty());
    emitter.Play();
    Draw();
    const auto sparks = CallsOf(Kind::FillEllipse);
    ASSERT_FALSE(sparks.empty());
    const Rect around = RectOf(burst);
    for (const auto& spark : sparks)
        EXPECT_TRUE(around.Contains(spark.rect.x, spark.rect.y));
    bar.SetFillAmount(0);
    Draw();
    // An empty bar makes no texture call at all, not one of zero width; the call that remains is
    // the raw image's.
    EXPECT_EQ(CallsOf(Kind::Texture).size(), 1u);
}

TEST_F(RendererPaintTest, AFaceOfOneColourOnATurnedObjectIsDrawnTurnedAPictureUpright) {
    GameObject& canvas = Canvas();
    GameObject& bar = Sized("Bar", canvas, {200, 20});
    bar.AddComponent<Image>().sprite = Sprite::Solid({0, 1, 0, 1});
    Image& picture = Picture(canvas, "Card", {100, 100}, {0, 400, 0});
    Draw();
    const Rect upright = RectOf(bar);
    EXPECT_TRUE(CallsOf(Kind::FillPolygon).empty());
    // Upright, the solid sprite is drawn as a texture like the card, so the polygon below comes
    // from the turn and not from the kind of sprite.
    EXPECT_EQ(CallsOf(Kind::Texture).size(), 2u);

    bar.GetTransform().localEulerAngles.z = 90;
    picture.GetTransform().localEulerAngles.z = 90;
    Draw();
    const auto turned = CallsOf(Kind::FillPolygon);
    // The bar's texture call has become a polygon, while the card, turned just as far, keeps its
    // texture call.
    ASSERT_EQ(turned.size(), 1u);
    ExpectColor(turned[0].color, {0, 1, 0, 1});
    // A quarter turn: as tall as the bar was wide, about the same centre.
    EXPECT_NEAR(turned[0].rect.width, upright.height, 0.01f);
    EXPECT_NEAR(turned[0].rect.height, upright.width, 0.01f);
    EXPECT_NEAR(turned[0].rect.Centre().x, upright.Centre().x, 0.01f);
    EXPECT_NEAR(turned[0].rect.Centre().y, upright.Centre().y, 0.01f);
    const auto textures = CallsOf(Kind::Texture);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].text, "Card-tex");
}

// Gives `target` the typing focus where the engine's input keeps one.
template <class In>
bool Focus(In& input, GameObject& target) {
    // The check depends on the template parameter, so for an input type without SetFocus this
    // branch is discarded and the code still compiles; the caller then skips its test.
    if constexpr (requires { input.SetFocus(&target); }) {
        input.SetFocus(&target);
        return true;
    } else {
        return false;
    }
}

TEST_F(RendererPaintTest, AFocusedInputFieldShowsACaretAfterItsText) {
    InputField& field = Sized("Name", Canvas(), {300, 80}).AddComponent<InputField>();
    field.SetText("abc");
    Draw();
    const std::size_t unfocused = CallsOf(Kind::FillRect).size();
    if (!Focus(kit.GetInput(), field.Object()))
        GTEST_SKIP() << "the engine keeps no typing focus";
    Draw();
    const auto fills = CallsOf(Kind::FillRect);
    // The only difference between the two frames is the focus, so the one extra fill is the caret,
    // and it is expected last.
    ASSERT_EQ(fills.size(), unfocused + 1);
    const auto* text = painter.FindText("abc");
    // The caret stands one pixel to the right of the text's end.
    EXPECT_NEAR(fills.back().rect.x, text->rect.x + text->rect.width + 1, 0.01);
}

}  // namespace
}  // namespace mavrel::engine

/*
 * Paints one laid-out node by handing it to a function for each kind of widget it carries.
 * PaintWidgets holds the order, and since later drawing covers earlier, moving a call there
 * changes what is on top. Images, raw images and sprite views fill a PictureSource and meet in
 * PaintPicture, which draws the texture or a placeholder. Place, scale and alpha come from the
 * LayoutNode, so the layout has to be done before painting. Scroll bars have an entry point of
 * their own because they go over content that is drawn in between.
 */
#include "engine/paint/WidgetPainting.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/paint/CustomPaint.h"
#include "engine/paint/Layout.h"
#include "engine/paint/Painter.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/Placeholders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteView.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mavrel::engine {

namespace {

// The faces of widgets that have no picture of their own.
constexpr Color kButtonFace{0.22f, 0.42f, 0.78f, 1};
constexpr Color kButtonEdge{0.1f, 0.18f, 0.35f, 1};
constexpr Color kToggleFace{0.2f, 0.24f, 0.3f, 1};
constexpr Color kToggleMark{0.98f, 0.78f, 0.2f, 1};
// The layout pads a toggle's content by 24 units at each side: the check box
// stands in that padding, 4 units from the edge and 2 short of the content.
constexpr float kToggleBoxInset = 4;
constexpr float kToggleBoxRoom = 18;
constexpr Color kTrack{0.3f, 0.32f, 0.36f, 1};
constexpr Color kAccent{0.3f, 0.75f, 0.45f, 1};
constexpr Color kHandle{0.95f, 0.95f, 0.95f, 1};
constexpr Color kFieldFace{0.96f, 0.96f, 0.96f, 1};
constexpr Color kFieldEdge{0.45f, 0.47f, 0.5f, 1};
constexpr Color kFieldText{0.1f, 0.1f, 0.12f, 1};
constexpr Color kFieldHint{0.5f, 0.5f, 0.55f, 1};
constexpr Color kBar{0.85f, 0.85f, 0.88f, 0.6f};
constexpr Color kSpark{1, 0.85f, 0.4f, 1};
// With ordinary alpha blending, 0.7 keeps 30 percent of the texture's own colour: a pure red
// becomes 0.65, 0.35, 0.35.
constexpr Color kGreyVeil{0.5f, 0.5f, 0.5f, 0.7f};
// This and the bar thickness are in canvas units and are multiplied by the node's vertical scale
// before use.
constexpr float kFieldFontSize = 28;
constexpr float kBarThickness = 8;

// The size stops at zero when the inset eats more than half of it, so a tiny rectangle never turns
// negative.
Rect Inset(Rect r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by),
            std::max(0.0f, r.height - 2 * by)};
}

Rect WholeOf(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

bool GreyScale(const std::shared_ptr<Material>& material) {
    return material && material->greyScale;
}

// A picture: the texture's part stretched over the rectangle, cut from the
// left by the fill amount; where there is no texture, what it stands for
// drawn in code: as its screen described it, else as its picture's name
// (`named`) or its object's tells. Under a grey-scale material a stand-in is
// drawn in greys and a texture under a grey veil (the painter has no shader
// to take its colours away).
struct PictureSource {
    // Null, or a texture without size, makes PaintPicture draw a placeholder. The pointers and the
    // name are borrowed from the widget and need to last only for that call.
    const Texture* texture = nullptr;
    // The part to show, in the texture's own pixels with rows counted from the top.
    Rect source;
    const StandIn* standIn = nullptr;
    std::string_view name;
    bool named = false;
};

void PaintPicture(Painter& painter, const PictureSource& picture, const GameObject& object,
                  Rect rect, Color tint, float fill, bool grey = false) {
    if (fill <= 0 || tint.a <= 0)
        return;
    Rect source = picture.source;
    // Both rectangles shrink by the same factor, so the picture is cut and not squeezed: a fill of
    // 0.25 turns a width of 200 into 50 and a source width of 64 into 16.
    if (fill < 1) {
        rect.width *= fill;
        source.width *= fill;
    }
    const Texture* texture = picture.texture;
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        painter.DrawTexture(*texture, source, rect, tint);
        // The veil fades with the tint, so a half-transparent picture does not get a full-strength
        // grey sheet over it.
        if (grey)
            painter.FillRect(rect, kGreyVeil.Faded(tint.a));
        return;
    }
    if (rect.width <= 0 || rect.height <= 0)
        return;
    static const StandIn kByName;
    const GameObject* parent = object.Parent();
    PlaceholderPicture drawn =
        ResolvePicture(picture.standIn ? *picture.standIn : kByName, picture.name, picture.named,
                       object.Name(), parent ? std::string_view(parent->Name()) : "");
    drawn.grey = grey;
    painter.DrawPlaceholder(drawn, rect, tint);
}

// A face of one colour (a one-texel texture) on an object turned about the
// view axis, drawn turned about its centre: what spins on a waiting screen.
// Pictures and children are drawn upright.
bool PaintTurnedFace(Painter& painter, const Texture* texture, const GameObject& object, Rect rect,
                     Color tint) {
    // Whole turns reduce to 0, so an object at 720 degrees takes the ordinary upright path.
    const float degrees = std::fmod(object.GetTransform().localEulerAngles.z, 360.0f);
    // False means that nothing was drawn and the caller still has to paint the picture. A larger
    // texture is refused because the polygon below is filled with a single colour.
    if (degrees == 0 || !texture || texture->Width() != 1 || texture->Height() != 1)
        return false;
    // Counter-clockwise on the screen, whose y grows downwards.
    const float turn = -degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const Vector2 centre = rect.Centre();
    const float w = rect.width / 2;
    const float h = rect.height / 2;
    const std::array<Vector2, 4> corners{{{-w, -h}, {w, -h}, {w, h}, {-w, h}}};
    // At 90 degrees the cosine is 0 and the sine -1, so the top-right corner (w, -h) lands at (-h,
    // -w) from the centre, up on the left: a counter-clockwise turn on the screen.
    std::array<Vector2, 4> turned;
    for (std::size_t i = 0; i < corners.size(); ++i)
        turned[i] = {centre.x + corners[i].x * c - corners[i].y * s,
                     centre.y + corners[i].x * s + corners[i].y * c};
    painter.FillPolygon(turned, texture->GetPixel(0, 0).Tinted(tint));
    return true;
}

// `state` is the colour a button on the same object lends its picture, white when there is none to
// lend; it multiplies the image's own colour before the node's alpha fades it.
void PaintImage(Painter& painter, const Image& image, const LayoutNode& n, Color state) {
    const Color tint = image.color.Tinted(state).Faded(n.alpha);
    const Sprite* sprite = image.ShownSprite();
    // Only a fully filled image may take the turned path, because the polygon cannot be cut by a
    // fill amount.
    if (sprite && image.FillAmount() >= 1 &&
        PaintTurnedFace(painter, sprite->texture.get(), *n.object, n.rect, tint))
        return;
    PictureSource picture;
    picture.texture = sprite ? sprite->texture.get() : nullptr;
    picture.source = sprite ? sprite->rect : Rect{};
    if (!picture.texture && image.material && image.material->mainTexture)
        picture.texture = image.material->mainTexture.get();
    // A source without size stands for the whole texture, which also covers a texture taken from
    // the material when there is no sprite.
    if (picture.texture && (picture.source.width <= 0 || picture.source.height <= 0))
        picture.source = WholeOf(*picture.texture);
    picture.named = sprite && !sprite->name.empty();
    picture.name = picture.named ? std::string_view(sprite->name) : std::string_view();
    picture.standIn = &image.standIn;
    PaintPicture(painter, picture, *n.object, n.rect, tint, image.FillAmount(),
                 GreyScale(image.material));
}

void PaintRawImage(Painter& painter, const RawImage& raw, const LayoutNode& n, Color state) {
    const Color tint = raw.color.Tinted(state).Faded(n.alpha);
    PictureSource picture;
    picture.texture = raw.texture.get();
    if (!picture.texture && raw.material && raw.material->mainTexture)
        picture.texture = raw.material->mainTexture.get();
    if (const Texture* texture = picture.texture) {
        // The rectangle counts from the texture's bottom-left, rows from its top.
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        const Rect uv = raw.uvRect;
        // For a texture of 100 by 80, a uvRect of {0, 0.5, 1, 0.5} gives the source {0, 0, 100,
        // 40}, the upper half. Without the flip it would show the lower half.
        picture.source = {uv.x * w, (1 - uv.y - uv.height) * h, uv.width * w, uv.height * h};
        // PaintPicture looks at the name only when it has no drawable texture, so this one counts
        // for a texture whose size is zero.
        if (!texture->name.empty()) {
            picture.name = texture->name;
            picture.named = true;
        }
    }
    // The material's name is second choice and must not replace one the texture gave.
    if (!picture.named && raw.material && !raw.material->name.empty()) {
        picture.name = raw.material->name;
        picture.named = true;
    }
    picture.standIn = &raw.standIn;
    PaintPicture(painter, picture, *n.object, n.rect, tint, 1, GreyScale(raw.material));
}

// Follows the same steps as PaintImage, but with no button colour, fill amount or grey-scale
// material to apply.
void PaintSpriteView(Painter& painter, const SpriteView& view, const LayoutNode& n) {
    const Sprite* sprite = view.sprite.get();
    PictureSource picture;
    picture.texture = sprite ? sprite->texture.get() : nullptr;
    picture.source = sprite ? sprite->rect : Rect{};
    if (picture.texture && (picture.source.width <= 0 || picture.source.height <= 0))
        picture.source = WholeOf(*picture.texture);
    picture.named = sprite && !sprite->name.empty();
    picture.name = picture.named ? std::string_view(sprite->name) : std::string_view();
    picture.standIn = &view.standIn;
    PaintPicture(painter, picture, *n.object, n.rect, view.color.Faded(n.alpha), 1);
}

// A block larger than the rectangle sticks out evenly on both sides, since nothing here clips;
// PaintLabel sets a clip where that is unwanted.
void PaintText(Painter& painter, const TextBlock& block, Rect rect, float alpha) {
    // Lines are centred in the rectangle, the block in its height.
    const float top = rect.y + (rect.height - block.size.y) / 2;
    for (const TextPiece& piece : block.pieces) {
        const Color color = piece.color.Faded(alpha);
        if (color.a <= 0)
            continue;
        const float width = block.lineWidths[static_cast<std::size_t>(piece.line)];
        // Every piece of a line gets the same offset, taken from the full line's width, so runs of
        // different colours keep their spacing. A line of 120 in a rectangle of 200 starts 40 in.
        const float left = rect.x + (rect.width - width) / 2;
        painter.DrawText(piece.text, {left + piece.at.x, top + piece.at.y}, piece.pixelSize, color);
    }
}

// Position relies on the extent stored in the node, so that extent has to belong to this caption
// at `captionSize`; nothing is measured again here.
void PaintCaption(Painter& painter, std::string_view caption, const LayoutNode& n) {
    const Vector2 size = n.captionExtent;
    painter.DrawText(
        caption, {n.rect.x + (n.rect.width - size.x) / 2, n.rect.y + (n.rect.height - size.y) / 2},
        n.captionSize, Color::White().Faded(n.alpha));
}

// The button's current colour tints face and edge alike, so a change of state shows even without a
// picture.
void PaintButtonFace(Painter& painter, const Button& button, const LayoutNode& n) {
    const Color tint = button.CurrentColor().Faded(n.alpha);
    painter.FillRect(n.rect, kButtonFace.Tinted(tint));
    painter.StrokeRect(n.rect, kButtonEdge.Tinted(tint), 2);
}

// `noFace` leaves out only the background. The box, the mark and the frame are still drawn, so the
// toggle's state stays visible over a picture.
void PaintToggle(Painter& painter, const Toggle& toggle, const LayoutNode& n, bool noFace) {
    const float alpha = n.alpha * (toggle.interactable ? 1.0f : 0.5f);
    if (!noFace)
        painter.FillRect(n.rect, kToggleFace.Faded(alpha));
    // The check box at the left, a mark in it when on; an on toggle is framed.
    // The box keeps within the toggle's left padding, so a caption laid out
    // inside the toggle stands beside it rather than under it.
    const float side = std::min({n.rect.height * 0.8f, 32 * n.scale.y, kToggleBoxRoom * n.scale.x});
    // At scale 1 a toggle 40 high has limits of 32, 32 and 18, so the box is 18 wide and spans 4
    // to 22 from the left edge.
    const Rect box{n.rect.x + kToggleBoxInset * n.scale.x, n.rect.y + (n.rect.height - side) / 2,
                   side, side};
    // Without a check box, the frame drawn below is the only sign that the toggle is on.
    if (toggle.checkBox)
        painter.StrokeRect(box, kHandle.Faded(alpha), 2);
    if (toggle.IsOn()) {
        if (toggle.checkBox)
            painter.FillRect(Inset(box, side / 5), kToggleMark.Faded(alpha));
        painter.StrokeRect(n.rect, kToggleMark.Faded(alpha), 3);
    }
}

void PaintSlider(Painter& painter, const Slider& slider, const LayoutNode& n) {
    const float alpha = n.alpha * (slider.interactable ? 1.0f : 0.5f);
    const Rect r = n.rect;
    // Clamped so that neither the filled part nor the handle can run off the track's ends.
    const float t = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    const float thickness = std::max(4.0f, r.height / 4);
    const Rect track{r.x, r.y + (r.height - thickness) / 2, r.width, thickness};
    painter.FillRect(track, kTrack.Faded(alpha));
    painter.FillRect({track.x, track.y, track.width * t, track.height}, kAccent.Faded(alpha));
    const float d = r.height;
    // The handle is a circle as high as the slider, centred on the value. At 0.25 on a slider of
    // 200 by 20, the filled part is 50 long and the handle spans 40 to 60; at either end, half of
    // it stands outside the rectangle.
    painter.FillEllipse({r.x + r.width * t - d / 2, r.y, d, d}, kHandle.Faded(alpha));
}

void PaintInputField(Painter& painter, const InputField& field, const LayoutNode& n, bool focused) {
    const float alpha = n.alpha * (field.interactable ? 1.0f : 0.5f);
    painter.FillRect(n.rect, kFieldFace.Faded(alpha));
    painter.StrokeRect(n.rect, kFieldEdge.Faded(alpha), 2);
    const bool hint = field.ShowsPlaceholder();
    const std::string& text = hint ? field.placeholder : field.Text();
    const int size = std::max(1, static_cast<int>(std::lround(kFieldFontSize * n.scale.y)));
    // Empty text still needs a height, or the caret would have none and the line could not be
    // centred.
    const Vector2 measured = text.empty() ? Vector2{0, painter.MeasureText("Ag", size).y}
                                          : painter.MeasureText(text, size);
    // Left-aligned; a long entry shows its end, where the player types.
    const float pad = 12 * n.scale.x;
    const float room = n.rect.width - 2 * pad;
    // In a field 200 wide at scale 1 the room is 176. Text 300 wide then starts at -112 and ends
    // at 188, so its start is what the clip cuts away.
    const float x = measured.x > room ? n.rect.x + pad + room - measured.x : n.rect.x + pad;
    const float y = n.rect.y + (n.rect.height - measured.y) / 2;
    // The inset keeps long text off the 2-pixel edge. The clip must be popped on every path out,
    // or it would go on cutting what is painted next.
    painter.PushClip(Inset(n.rect, 2));
    if (!text.empty())
        painter.DrawText(text, {x, y}, size, (hint ? kFieldHint : kFieldText).Faded(alpha));
    if (focused) {
        // The caret stands after the typed text, before a hint.
        const float at = hint ? x : x + measured.x;
        painter.FillRect({at + 1, y, std::max(2.0f, 2 * n.scale.x), measured.y},
                         kFieldText.Faded(alpha));
    }
    painter.PopClip();
}

void PaintParticles(Painter& painter, const ParticleEmitter& emitter, const LayoutNode& n,
                    float unit) {
    // A ring of sparks spreading and fading over each cycle of the system.
    constexpr int kSparks = 6;
    // The floor of 0.1 keeps a zero or tiny duration from dividing by zero below.
    const double cycle = emitter.duration > 0.1 ? emitter.duration : 0.1;
    // The remainder is taken in double before narrowing to float, so the motion stays smooth after
    // a long run time.
    const float phase = static_cast<float>(std::fmod(emitter.Elapsed(), cycle) / cycle);
    const Vector2 centre = n.rect.Centre();
    // Halfway through a cycle the ring has a radius of 35 units and half its alpha. At the end it
    // reaches 60 and has faded out, which hides the jump back to 10.
    const float radius = (10 + 50 * phase) * unit;
    const float dot = 8 * unit;
    const Color color = kSpark.Faded(n.alpha * (1 - phase));
    for (int i = 0; i < kSparks; ++i) {
        // Six sparks stand 60 degrees apart.
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kSparks;
        const Vector2 at{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        painter.FillEllipse({at.x - dot / 2, at.y - dot / 2, dot, dot}, color);
    }
}

// One object may carry several self-drawing components; they paint in component order, so a later
// one covers an earlier one. Dead and disabled components are passed over before the cast.
void PaintCustom(Painter& painter, const GameObject& object) {
    for (const auto& owned : object.Components()) {
        if (!owned->IsAlive() || !owned->Enabled())
            continue;
        if (auto* custom = dynamic_cast<CustomPaint*>(owned.get()))
            custom->Paint(painter);
    }
}

// A label's text in its rectangle. Text that no wrapping fits into a box of
// fixed width (one word longer than the box) is read from its start and cut
// at the box's edge rather than run over what stands beside it.
void PaintLabel(Painter& painter, const TextBlock& block, const LayoutNode& n) {
    // The half pixel of slack lets text that overshoots only by rounding stay centred and
    // unclipped.
    if (!n.fixedWidth || block.size.x <= n.rect.width + 0.5f) {
        PaintText(painter, block, n.rect, n.alpha);
        return;
    }
    painter.PushClip(n.rect);
    // Passing the block's own width puts the widest line at the left edge. A block of 140 in a box
    // of 100 loses 40 at its right end, where centring in the box would lose 20 from each side.
    PaintText(painter, block, {n.rect.x, n.rect.y, block.size.x, n.rect.height}, n.alpha);
    painter.PopClip();
}

}  // namespace

// `index` must be a valid node index, as it is not checked. Canvas nodes can show every kind of
// widget; nodes in the world show just sprite views, 3D text, particles and self-drawing
// components.
void PaintWidgets(Painter& painter, Layout& layout, int index, const GameObject* focused) {
    const LayoutNode& n = layout.Nodes()[static_cast<std::size_t>(index)];
    const NodeWidgets& w = n.widgets;
    const bool canvas = !n.world;
    if (canvas) {
        Color state = Color::White();
        if (w.button) {
            const Graphic* target = w.button->targetGraphic.Get();
            // When the button's target is the picture on this same object, `state` stays white and
            // the picture is drawn in its own colour. Otherwise the button's current colour is
            // multiplied in here.
            const bool colouredByButton = target && (target == w.image || target == w.rawImage);
            if (!w.image && !w.rawImage && !n.faceless)
                PaintButtonFace(painter, *w.button, n);
            else if (!colouredByButton)
                state = w.button->CurrentColor();
        }
        // An object with both kinds of picture shows only the image.
        if (w.image)
            PaintImage(painter, *w.image, n, state);
        else if (w.rawImage)
            PaintRawImage(painter, *w.rawImage, n, state);
        if (w.toggle)
            PaintToggle(painter, *w.toggle, n, w.image || w.rawImage || n.faceless);
        // A negative index means there is no caption; `text` below follows the same rule.
        if (n.caption >= 0)
            PaintCaption(painter, layout.Caption(n.caption), n);
        if (w.slider)
            PaintSlider(painter, *w.slider, n);
        if (w.input)
            PaintInputField(painter, *w.input, n, focused == n.object);
        if (w.label && n.text >= 0)
            PaintLabel(painter, layout.FittedText(index), n);
    }
    // A world node the camera did not place has no usable rectangle, so its sprite, text and
    // particles are left out.
    if (w.spriteView && (canvas || n.placedByCamera))
        PaintSpriteView(painter, *w.spriteView, n);
    // The fitted text is looked up by node, so a label on the same object takes precedence and the
    // text is not painted twice.
    if (w.text3d && !w.label && n.text >= 0 && (canvas || n.placedByCamera))
        PaintText(painter, layout.FittedText(index), n.rect, n.alpha);
    if (w.particles && w.particles->IsPlaying() && (canvas || n.placedByCamera)) {
        // A world node is sized by the painter's height against the reference canvas: a painter
        // twice that height gives a unit of 2.
        const float unit =
            canvas ? n.scale.y : static_cast<float>(painter.Height()) / Layout::kReferenceCanvas.y;
        PaintParticles(painter, *w.particles, n, unit);
    }
    // Comes last, so self-drawn content lies over the node's widgets. It depends on neither canvas
    // nor camera placement, and the node's alpha is not passed on.
    if (w.customPaint)
        PaintCustom(painter, *n.object);
}

// The node must carry a scroll view, because `widgets.scroll` is dereferenced without a test.
void PaintScrollBars(Painter& painter, const Layout& layout, int index) {
    const LayoutNode& n = layout.Nodes()[static_cast<std::size_t>(index)];
    const ScrollView& view = *n.widgets.scroll;
    const Rect r = n.rect;
    const float t = kBarThickness * n.scale.y;
    const Color color = kBar.Faded(n.alpha);
    // A bar shows only when its axis scrolls, its object is active and its size is below 1; at 1
    // there is nothing left to scroll to.
    if (const ScrollBar* bar = view.horizontalBar.Get();
        bar && view.horizontal && bar->Object().ActiveInHierarchy() && bar->size < 1) {
        // The length never falls below the thickness, so a bar for very long content stays
        // visible. With size 0.25 and value 0.5 on a view 400 wide, it is 100 long and starts at
        // 150, the middle of its 300 of travel.
        const float length = std::max(t, bar->size * r.width);
        const float x = r.x + bar->Value() * (r.width - length);
        painter.FillRect({x, r.y + r.height - t, length, t}, color);
    }
    if (const ScrollBar* bar = view.verticalBar.Get();
        bar && view.vertical && bar->Object().ActiveInHierarchy() && bar->size < 1) {
        const float length = std::max(t, bar->size * r.height);
        // A vertical bar's 0 is the bottom.
        const float y = r.y + (1 - bar->Value()) * (r.height - length);
        // A value of 1 puts the bar against the top of the view, and 0 ends it exactly at the
        // bottom edge.
        painter.FillRect({r.x + r.width - t, y, t, length}, color);
    }
}

}  // namespace mavrel::engine

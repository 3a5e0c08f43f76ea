#include "engine/draw/SdlEventRouter.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

SdlEventRouter::SdlEventRouter(Engine& engine, HitTest hitTest)
    : engine_(engine), hitTest_(std::move(hitTest)) {}

void SdlEventRouter::SetSizes(Vector2 windowSize, Vector2 pixelSize) {
    windowSize_ = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    pixelSize_ = {std::max(pixelSize.x, 1.0f), std::max(pixelSize.y, 1.0f)};
    fit_ = ScreenFit::Of(pixelSize_, pixelSize_);
}

Vector2 SdlEventRouter::ToPixel(float x, float y) const {
    return fit_.ToDesign({x * pixelSize_.x / windowSize_.x, y * pixelSize_.y / windowSize_.y});
}

GameObject* SdlEventRouter::HitAt(Vector2 pixel) const {
    return hitTest_ ? hitTest_(pixel) : nullptr;
}

InputField* SdlEventRouter::FocusedField() const {
    Input& input = engine_.GetInput();
    GameObject* focused = input.Focused();
    if (focused == nullptr || !input.Reaches(*focused))
        return nullptr;
    auto* field = focused->GetComponent<InputField>();
    return field != nullptr && field->IsActiveAndEnabled() ? field : nullptr;
}

void SdlEventRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                engine_.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerDown(
                    ToPixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            PointerMoved(ToPixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerUp(ToPixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Wheel(ToPixel(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                  Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip);
            break;
        }
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (e.key.repeat == 0)
                        engine_.GetInput().PressBackKey();
                    break;
                case SDLK_BACKSPACE:
                    if (InputField* field = FocusedField())
                        field->DeleteBackward();
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (InputField* field = FocusedField(); field && e.key.repeat == 0)
                        field->Submit();
                    break;
                default:
                    // Letters and digits are keys of their own only while no
                    // field takes the typing.
                    if (e.key.repeat == 0 && FocusedField() == nullptr && e.key.keysym.sym >= 0 &&
                        e.key.keysym.sym < 128)
                        engine_.GetInput().PressKey(static_cast<char>(e.key.keysym.sym));
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            if (InputField* field = FocusedField())
                field->Type(e.text.text);
            break;
        default:
            break;
    }
}

void SdlEventRouter::PointerDown(Vector2 pixel) {
    Input& input = engine_.GetInput();
    const Vector2 screen = ToScreen(pixel);
    // A press whose release never came (the window lost the mouse) ends here.
    if (input.Pressed() != nullptr)
        input.Release(nullptr, screen);
    down_ = true;
    dragging_ = false;
    scrolling_ = {};
    downAt_ = pixel;
    lastAt_ = pixel;
    if (GameObject* hit = HitAt(pixel)) {
        input.Press(*hit, screen);
    } else {
        input.SetFocus(nullptr);
    }
}

void SdlEventRouter::PointerMoved(Vector2 pixel) {
    if (!down_)
        return;
    if (!dragging_ && std::hypot(pixel.x - downAt_.x, pixel.y - downAt_.y) < kDragThreshold)
        return;
    Input& input = engine_.GetInput();
    if (!dragging_) {
        dragging_ = true;
        const Vector2 moved = pixel - downAt_;
        GameObject* taker = nullptr;
        if (ScrollView* view = DragScrolls(input.Pressed(), moved, &taker)) {
            scrolling_ = view;
            // What was pressed is let go, so the drag ends in no click.
            input.Release(nullptr, ToScreen(pixel));
        } else if (taker != nullptr) {
            // The drag goes to what takes it, as if pressed where it began.
            input.Release(nullptr, ToScreen(downAt_));
            input.Press(*taker, ToScreen(downAt_));
        }
    }
    if (ScrollView* view = scrolling_.Get()) {
        // The content follows the hand: down shows what is above (the
        // vertical position grows to the top), right what is to the left.
        const Vector2 room = RoomOf(*view);
        const Vector2 moved = pixel - lastAt_;
        Vector2 p = view->NormalizedPosition();
        if (room.x > 0)
            p.x -= moved.x / room.x;
        if (room.y > 0)
            p.y += moved.y / room.y;
        view->StopMovement();
        view->SetNormalizedPosition(p);
        lastAt_ = pixel;
        return;
    }
    lastAt_ = pixel;
    input.Drag(ToScreen(pixel));
}

ScrollView* SdlEventRouter::DragScrolls(GameObject* pressed, Vector2 moved,
                                        GameObject** taker) const {
    // A view that scrolls only the other way lets a drag along this one pass
    // to what holds it (a list in a pager: a sideways swipe turns the page).
    const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
    ScrollView* across = nullptr;
    for (GameObject* o = pressed; o != nullptr; o = o->Parent()) {
        // A handler of pointers other than a button's or a toggle's may take
        // the drag itself: the drag stays its own.
        for (const auto& c : o->Components()) {
            if (dynamic_cast<PointerHandler*>(c.get()) != nullptr && c->IsActiveAndEnabled() &&
                dynamic_cast<Button*>(c.get()) == nullptr &&
                dynamic_cast<Toggle*>(c.get()) == nullptr) {
                if (across != nullptr && taker != nullptr)
                    *taker = o;
                return nullptr;
            }
        }
        if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) {
            if (sideways ? view->horizontal : view->vertical)
                return view;
            if (across == nullptr)
                across = view;
        }
    }
    return across;
}

Vector2 SdlEventRouter::RoomOf(const ScrollView& view) const {
    if (scrollRoom) {
        if (const std::optional<Vector2> room = scrollRoom(view.Object()))
            return *room;
    }
    return view.ContentSize() - view.viewportSize;
}

void SdlEventRouter::PointerUp(Vector2 pixel) {
    if (!down_)
        return;
    down_ = false;
    if (scrolling_.Get() != nullptr) {
        scrolling_ = {};
        dragging_ = false;
        return;
    }
    Input& input = engine_.GetInput();
    const Vector2 screen = ToScreen(pixel);
    GameObject* hit = HitAt(pixel);
    if (dragging_)
        input.EndDrag(screen);
    if (hit != nullptr) {
        // A drag that comes back to where it began is no click.
        input.Release(dragging_ && hit == input.Pressed() ? nullptr : hit, screen);
    } else if (const Camera* camera = Camera::Main(engine_); dragging_ && camera != nullptr) {
        input.ReleaseOverCollider(*camera, screen, colliderTag);
    } else {
        input.Release(nullptr, screen);
    }
    dragging_ = false;
}

void SdlEventRouter::Wheel(Vector2 pixel, Vector2 notches) {
    ScrollView* view = nullptr;
    for (GameObject* o = HitAt(pixel); o != nullptr && view == nullptr; o = o->Parent()) {
        if (auto* v = o->GetComponent<ScrollView>(); v && v->IsActiveAndEnabled())
            view = v;
    }
    if (view == nullptr)
        return;
    const Vector2 room = RoomOf(*view);
    Vector2 p = view->NormalizedPosition();
    // The wheel turned away from the user shows what is above: the vertical
    // position grows towards the top (1). A view that only scrolls sideways
    // takes the usual wheel as sideways too.
    const float sideways = view->vertical ? notches.x : notches.x - notches.y;
    if (room.x > 0)
        p.x += sideways * kWheelStep / room.x;
    if (room.y > 0 && view->vertical)
        p.y += notches.y * kWheelStep / room.y;
    view->StopMovement();
    view->SetNormalizedPosition(p);
}

}  // namespace mavrel::engine

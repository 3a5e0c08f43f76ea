#pragma once

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace mavrel::meta {

// Small helpers the store and chest screens share: widget writes that
// tolerate a part the layout left out, and subscriptions that end with
// their subscriber.

inline void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get())
        o->SetActive(on);
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (auto* l = label.Get())
        l->text = std::move(text);
}

inline std::string TextOf(const engine::Ref<engine::Label>& label) {
    auto* l = label.Get();
    return l != nullptr ? l->text : std::string();
}

inline void SetSprite(const engine::Ref<engine::Image>& image,
                      std::shared_ptr<engine::Sprite> sprite) {
    if (auto* i = image.Get())
        i->sprite = std::move(sprite);
}

// Moves the content to local height y: through its position tween, from
// where it is, when it has one; at once otherwise.
void SlideTo(engine::GameObject& content, float y);

// The analytics facade; calls go nowhere when none is registered.
inline Analytics& Analytic() {
    static Analytics none;
    auto* a = Seam<Analytics>::Instance();
    return a != nullptr ? *a : none;
}

inline void Toast(const std::string& text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showToast(text);
}

// One handler on an event of another object. The handler is removed when
// this goes away, unless the event's owner went first (its lifetime token
// tells).
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    template <class Owner, class Ev, class Handler>
    static Subscription On(const Owner& owner, Ev& event, Handler handler) {
        return Subscription(owner.Token(), event, std::move(handler));
    }
    template <class Ev, class Handler>
    static Subscription On(std::weak_ptr<const void> life, Ev& event, Handler handler) {
        return Subscription(std::move(life), event, std::move(handler));
    }

    void Reset() {
        if (remove_)
            std::exchange(remove_, nullptr)();
    }
    bool Active() const { return remove_ != nullptr; }

private:
    template <class Ev, class Handler>
    Subscription(std::weak_ptr<const void> life, Ev& event, Handler handler) {
        auto token = event.Add(std::move(handler));
        remove_ = [life = std::move(life), &event, token] {
            if (!life.expired())
                event.Remove(token);
        };
    }

    std::function<void()> remove_;
};

}  // namespace mavrel::meta

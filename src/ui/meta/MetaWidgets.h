#pragma once

#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/TreeBuilding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Small steps the store, chest, social and information screens all take on
// their widgets (each does nothing for a widget the layout left out), and
// subscriptions that end with their subscriber.
namespace mavrel::meta {

using tree::SetText;

inline std::string TextOf(const engine::Ref<engine::Label>& label) {
    auto* l = label.Get();
    return l != nullptr ? l->text : std::string();
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

inline void SetSprite(const engine::Ref<engine::Image>& image,
                      const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* i = image.Get()) {
        i->sprite = sprite;
        i->overrideSprite = sprite;
    }
}

// Shows the picture the bytes hold as both sprite and override sprite; false
// (and the image unchanged) when they hold none. The default picture clears
// the image, which then draws the player's stand-in.
bool ShowPicture(const engine::Ref<engine::Image>& image, std::span<const std::uint8_t> bytes);

// Destroys every child of the object (at the end of the frame) and detaches
// them at once, so a rebuild in the same frame starts from an empty parent.
void DestroyChildren(const engine::Ref<engine::GameObject>& parent);

// The text with every byte `plain` does not keep written as "%" and two
// upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text, bool (*plain)(unsigned char));

// The first `count` characters of a UTF-8 text (a character is a code point,
// so a name is never cut inside one) and its length in characters.
std::string FirstCharacters(const std::string& text, std::size_t count);
std::size_t CharacterCount(const std::string& text);

// Moves the content to local height y: through its position tween, from
// where it is, when it has one; at once otherwise.
void SlideTo(engine::GameObject& content, float y);

// The analytics facade; calls go nowhere when none is registered.
inline Analytics& Analytic() {
    static Analytics none;
    auto* a = Seam<Analytics>::Instance();
    return a != nullptr ? *a : none;
}

// What a control says when this computer has no service to do its job: no
// Facebook, no Google Play Games, no video player, one language.
inline constexpr std::string_view kFacebookUnavailable =
    "Facebook login is not available on this computer";
inline constexpr std::string_view kGoogleUnavailable =
    "Google sign-in is not available on this computer";
inline constexpr std::string_view kVideoUnavailable = "Videos cannot be played on this computer";
inline constexpr std::string_view kLanguageUnavailable = "No other language is available yet";

inline void Toast(std::string_view text) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showToast(std::string(text));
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

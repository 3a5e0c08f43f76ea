#pragma once

#include "core/characters/CharacterUIManager.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
class Slider;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// The looks every card picture of the deck screens shares: the XP bar, the
// rarity border with its level badge colour, and the grey of a locked card.

// An XP bar: a slider with its fill image and the "LeftImage" (its position
// tween runs while the bar is full) and "Shine" children.
struct XpBar {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> fill;

    // Sets the bar to the share; at 1 or more it shows as full.
    void Show(float share) const;
    // The running "LeftImage" tween and the "Shine" of a full bar, alone.
    void Highlight(bool on) const;
    bool IsFull() const;
};

// current ÷ target; a target of 0 or less shows a full bar.
float XpShare(int current, int target);

// "epic", "rare", any other text, or "" (nothing changes).
void ApplyRarityLook(engine::Image* border, engine::Image* levelBadge, const std::string& rarity);

// Every image under root (root included) takes the grey material, or none.
void SetGrey(engine::GameObject& root, bool grey);
// The grey material of the application's resources (may be absent).
bool IsGrey(const engine::Image& image);

// The lock look of a card picture: a locked card is grey and shows where it
// is found ("Arena " + its arena while the player's arena is below it, else
// the not-found look) in place of its bottom info; any other card shows its
// bottom info with the XP bar.
struct LockParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* lockedImg = nullptr;  // with its "UnlockArena" label
    engine::GameObject* notFoundImg = nullptr;
    engine::GameObject* bottomInfo = nullptr;
};
void ApplyLockLook(const LockParts& parts, bool locked, int unlockArena);

// A button object with an image and a child "Label": its face and text.
void SetButtonFace(engine::GameObject* button, std::shared_ptr<engine::Sprite> sprite,
                   const std::string& text);
std::string ButtonText(const engine::GameObject* button);

// The catalogue's default-change and update events for one screen, each
// handled while subscribed; removal is skipped once the catalogue is gone.
class CatalogueListener {
public:
    using Handler = std::function<void(int id)>;

    ~CatalogueListener() { Unsubscribe(); }
    // Subscribes on the existing catalogue; a handler may be empty.
    void Subscribe(Handler onDefaultChanged, Handler onUpdated);
    void Unsubscribe();

private:
    engine::Ref<CharacterUIManager> catalogue_;
    CharacterUIManager::ChangeEvent::Token changed_ = 0;
    CharacterUIManager::ChangeEvent::Token updated_ = 0;
};

}  // namespace mavrel

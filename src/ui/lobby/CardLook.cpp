/*
 * Paints the parts that card pictures share: XP bar, rarity border, lock look and button face, and
 * manages a screen's subscription to catalogue events. The painting helpers keep no state and skip
 * parts that are null, so a caller may pass an incomplete card. The listener keeps its catalogue
 * reference and two tokens, which Subscribe sets and Unsubscribe clears.
 */
#include "ui/lobby/CardLook.h"

#include "app/shell/GameInitializer.h"
#include "app/shell/MainApplication.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/DeckPlaces.h"

namespace mavrel {

namespace {
// Turns 0 to 255 channels into the 0 to 1 range; an alpha of 173 becomes about 0.68.
engine::Color Badge(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
}  // namespace

// Returning early for such a target also avoids dividing by zero. The share has no upper limit: 75
// of 50 gives 1.5.
float XpShare(int current, int target) {
    if (target <= 0)
        return 1.0f;
    return static_cast<float>(current) / static_cast<float>(target);
}

void XpBar::Show(float share) const {
    engine::Slider* bar = slider.Get();
    if (bar == nullptr)
        return;
    bar->SetValue(share);
    const bool full = share >= 1.0f;
    if (engine::Image* image = fill.Get()) {
        // Without a GameInitializer the fill keeps its present sprite, and just the amount
        // changes.
        if (GameInitializer* init = GameInitializer::Instance)
            image->sprite = full ? init->fullXpSliderSprite : init->notFullXpSliderSprite;
        // The picture shows as far as the bar is filled.
        image->SetFillAmount(share);
    }
    Highlight(full);
}

void XpBar::Highlight(bool on) const {
    engine::Slider* bar = slider.Get();
    if (bar == nullptr)
        return;
    if (engine::GameObject* left = bar->Object().FindChild("LeftImage")) {
        if (auto* tween = left->GetComponent<engine::Tween>())
            tween->SetEnabled(on);
    }
    if (engine::GameObject* shine = bar->Object().FindChild("Shine"))
        shine->SetActive(on);
}

// Reads the slider's value back, so it reflects the last Show and not a Highlight call; a missing
// slider counts as not full.
bool XpBar::IsFull() const {
    engine::Slider* bar = slider.Get();
    return bar != nullptr && bar->Value() >= 1.0f;
}

// Text other than "epic" or "rare" gets the default border and a black badge. Without a
// GameInitializer the border's sprite becomes null, while the badge is still coloured.
void ApplyRarityLook(engine::Image* border, engine::Image* levelBadge, const std::string& rarity) {
    if (rarity.empty())
        return;
    GameInitializer* init = GameInitializer::Instance;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color colour = Badge(0, 0, 0, 173);
    if (rarity == "epic") {
        sprite = init ? init->epicGlowImage : nullptr;
        colour = Badge(157, 23, 207, 173);
    } else if (rarity == "rare") {
        sprite = init ? init->rareGlowImage : nullptr;
        colour = Badge(238, 116, 7, 173);
    } else {
        sprite = init ? init->defalutCharacterborder : nullptr;
    }
    if (border != nullptr)
        border->sprite = std::move(sprite);
    if (levelBadge != nullptr)
        levelBadge->color = colour;
}

// Passing false assigns a null material, which removes whatever material the images had, not just
// the grey one.
void SetGrey(engine::GameObject& root, bool grey) {
    std::shared_ptr<engine::Material> material;
    if (grey) {
        material = root.GetEngine().GetResources().GetMaterial(MainApplication::kGreyScaleMaterial);
    }
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true))
        image->material = material;
}

bool IsGrey(const engine::Image& image) {
    return image.material != nullptr && image.material->name == MainApplication::kGreyScaleMaterial;
}

void ApplyLockLook(const LockParts& parts, bool locked, int unlockArena) {
    if (parts.root != nullptr)
        SetGrey(*parts.root, locked);
    // All three parts are hidden first, so a reused picture keeps nothing of its previous state
    // and at most one part is shown below.
    for (engine::GameObject* part : {parts.lockedImg, parts.notFoundImg, parts.bottomInfo}) {
        if (part != nullptr)
            part->SetActive(false);
    }
    if (!locked) {
        if (parts.bottomInfo != nullptr)
            parts.bottomInfo->SetActive(true);
        return;
    }
    const int arena = PlayerArena();
    // With the player in arena 3 and a card from arena 5, the label reads "Arena 5"; from arena 5
    // on, the not-found picture appears. It also stands in when there is no lockedImg.
    if (parts.lockedImg != nullptr && arena < unlockArena) {
        parts.lockedImg->SetActive(true);
        engine::GameObject* text = parts.lockedImg->FindChild("UnlockArena");
        if (auto* label = text ? text->GetComponent<engine::Label>() : nullptr)
            label->text = "Arena " + std::to_string(unlockArena);
    } else if (parts.notFoundImg != nullptr) {
        parts.notFoundImg->SetActive(true);
    }
}

void SetButtonFace(engine::GameObject* button, std::shared_ptr<engine::Sprite> sprite,
                   const std::string& text) {
    if (button == nullptr)
        return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = std::move(sprite);
    if (engine::GameObject* child = button->FindChild("Label")) {
        if (auto* label = child->GetComponent<engine::Label>())
            label->text = text;
    }
}

// A missing button, child or label gives "", the same as a label with no text.
std::string ButtonText(const engine::GameObject* button) {
    const engine::GameObject* child = button ? button->FindChild("Label") : nullptr;
    const auto* label = child ? child->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : std::string();
}

void CatalogueListener::Subscribe(Handler onDefaultChanged, Handler onUpdated) {
    // Dropping the earlier subscription first keeps a second call from having events handled
    // twice.
    Unsubscribe();
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    if (catalogue == nullptr)
        return;
    catalogue_ = catalogue;
    using Args = const GenericEventArgs1<int>&;
    // An empty handler is not added and its token stays 0, which Unsubscribe takes as nothing to
    // remove.
    if (onDefaultChanged) {
        changed_ = catalogue->OnDefaultCharacterChanged.Add(
            [h = std::move(onDefaultChanged)](CharacterUIManager*, Args e) { h(e.data_); });
    }
    if (onUpdated) {
        updated_ = catalogue->OnCharacterUpdated.Add(
            [h = std::move(onUpdated)](CharacterUIManager*, Args e) { h(e.data_); });
    }
}

void CatalogueListener::Unsubscribe() {
    if (CharacterUIManager* catalogue = catalogue_.Get()) {
        if (changed_ != 0)
            catalogue->OnDefaultCharacterChanged.Remove(changed_);
        if (updated_ != 0)
            catalogue->OnCharacterUpdated.Remove(updated_);
    }
    // Clearing the reference and tokens makes a repeated call harmless, as when the destructor
    // runs after an explicit Unsubscribe.
    catalogue_ = nullptr;
    changed_ = updated_ = 0;
}

}  // namespace mavrel

#include "ui/battle/BattleScreenTemplates.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/StandIn.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/GameStartingInfo.h"
#include "ui/battle/LaneDrag.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/battle/PdmUIScript.h"
#include "ui/battle/PlayerUIScript.h"
#include "ui/battle/SpellActivatedParent.h"
#include "ui/battle/SpriteSheetScript.h"

#include <memory>
#include <string>
#include <utility>

namespace mavrel {

namespace {

constexpr int kSpellSlots = 3;
constexpr int kSavedSlots = 3;
constexpr int kIndicatorsPerLane = 2;
constexpr int kResultRows = 6;

// Where the battle's panels stand on the 1080 x 1920 canvas (positions from
// the parent's centre, y up): the scores across the top, the card row along
// the bottom, spells at the right and saved characters at the left, above
// the card row; the field shows through the middle.
struct Spot {
    engine::Vector2 size;
    engine::Vector3 at;
};
constexpr Spot kScorePanel{{1080, 150}, {0, 885, 0}};
constexpr Spot kCardPanel{{1080, 330}, {0, -795, 0}};
constexpr Spot kCardRow{{930, 170}, {-75, 55, 0}};
constexpr Spot kNextCard{{120, 160}, {465, 55, 0}};
constexpr Spot kHandToken{{130, 130}, {0, -95, 0}};
constexpr Spot kSpellPanel{{170, 480}, {455, -330, 0}};
constexpr Spot kBuySpell{{150, 80}, {455, -40, 0}};
// A spell slot's share of the spell panel, the slots one under the other from
// its top, and what a slot holds, inside it: the picture with its timer fill
// and the mirror preview over it, the count at its top right, the name under it.
constexpr engine::Vector2 kSpellSlot{170, 160};
constexpr Spot kSpellPicture{{100, 100}, {0, 20, 0}};
constexpr Spot kMirrorPreview{{60, 60}, {-45, 40, 0}};
constexpr Spot kSpellCount{{50, 40}, {60, 55, 0}};
constexpr Spot kSpellName{{170, 40}, {0, -58, 0}};
constexpr Spot kSavedPanel{{170, 480}, {-455, -330, 0}};
constexpr Spot kBuySavedSlot{{150, 80}, {-455, -40, 0}};
// What a buy button says, inside it: what it buys over its price in gems.
constexpr engine::Vector3 kBuyWordsAt{0, 18, 0};
constexpr Spot kBuyGem{{30, 30}, {-22, -18, 0}};
constexpr engine::Vector3 kBuyPriceAt{18, -18, 0};
constexpr engine::Color kBuyAllowed{0.23f, 0.42f, 0.78f, 1};
constexpr engine::Color kBuyRefused{0.34f, 0.36f, 0.42f, 1};
// A button of a side column that is a picture: the picture over its words.
constexpr Spot kColumnPicture{{84, 84}, {0, 14, 0}};
constexpr engine::Vector3 kColumnWordsAt{0, -48, 0};
constexpr Spot kMyCardCount{{200, 60}, {-440, 770, 0}};
constexpr Spot kOppCardCount{{200, 60}, {440, 770, 0}};
constexpr Spot kIndicators{{1080, 90}, {0, 690, 0}};
constexpr Spot kQuickChat{{170, 130}, {455, 160, 0}};
constexpr Spot kChatOpenButton{{150, 130}, {0, 0, 0}};
constexpr Spot kChatList{{330, 420}, {-265, 0, 0}};
constexpr engine::Vector2 kChatPhrase{300, 84};
constexpr engine::Color kChatListFace{0.10f, 0.13f, 0.22f, 0.95f};
constexpr Spot kMyChatBubble{{300, 70}, {-265, 255, 0}};
constexpr Spot kOpponentChatBubble{{300, 70}, {-265, 600, 0}};
// The card-info button at the left edge, across from the quick chat, clear
// of the lanes so that no unit walks under it.
constexpr Spot kCardInfoButton{{120, 120}, {-455, 160, 0}};
// The card-info panel over the middle of the field, between the score panel
// and the card row, and its close button in its top right corner.
constexpr Spot kCardInfoPanel{{900, 1100}, {0, 40, 0}};
constexpr Spot kCardInfoClose{{110, 110}, {375, 475, 0}};
constexpr engine::Color kCardInfoFace{0.12f, 0.14f, 0.2f, 0.94f};
constexpr float kRankingTop = 280;
constexpr float kRankingPitch = 110;
constexpr int kRankingTitleSize = 44;
constexpr int kRankingTextSize = 40;
// A player's name on the score panel, between its picture and the middle.
constexpr engine::Vector2 kNameBox{300, 50};
constexpr float kCardPitch = 150;
// The result's panel, behind the chest, the score and its three buttons, so
// that they are not read over the lanes and units.
constexpr Spot kResultPanel{{760, 1080}, {0, -236, 0}};
// The result's hand table, below the score and pictures and above the
// buttons: a row a hand, its name, the player's count, the opponent's count
// and the player's character for it.
constexpr engine::Vector3 kResultTableAt{0, -370, 0};
// The outcome's words along the panel's top edge, above the glows and the score.
constexpr engine::Vector3 kResultOutcomeAt{0, 268, 0};
constexpr engine::Vector2 kResultOutcomeSize{700, 56};
constexpr engine::Vector2 kResultTableRow{700, 44};
constexpr float kResultButtonsY = -590;
constexpr float kResultLeaveY = -710;
constexpr engine::Color kResultFace{0.12f, 0.14f, 0.22f, 1};
// The result's middle, from the panel's top down: the outcome's emblem with
// its glow line under it, the win counts, the trophies won, the sync words,
// the arena and the head of the hand table.
constexpr Spot kResultEmblem{{160, 160}, {0, 150, 0}};
constexpr Spot kResultGlowLine{{300, 8}, {0, 62, 0}};
constexpr engine::Vector3 kResultScoreAt{0, 25, 0};
constexpr engine::Vector3 kResultChipsAt{0, -20, 0};
constexpr engine::Vector2 kResultChipsSize{300, 80};
constexpr engine::Vector3 kResultSyncAt{0, -65, 0};
constexpr engine::Vector3 kResultTextAt{0, -95, 0};
constexpr Spot kResultArena{{150, 90}, {0, -160, 0}};
constexpr float kResultTableHeadY = -222;

// Where a number's words stand beside it: the number keeps its own label
// (what the screen writes), its caption is a label of its own to its left.
constexpr float kCaptionGap = 65;
constexpr engine::Vector3 kCountCaptionAt{-30, 0, 0};
constexpr engine::Vector3 kCountAt{35, 0, 0};
constexpr engine::Vector3 kWaitingCaptionAt{-28, 100, 0};
constexpr engine::Vector3 kWaitingAt{36, 100, 0};

engine::GameObject& Place(engine::GameObject& object, const Spot& spot) {
    object.GetTransform().rectSize = spot.size;
    object.GetTransform().localPosition = spot.at;
    return object;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    child.SetActive(active);
    return child;
}

engine::Label& LabelChild(engine::GameObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<engine::Label>();
}

engine::Image& ImageChild(engine::GameObject& parent, const std::string& name, bool active = true) {
    return Child(parent, name, active).AddComponent<engine::Image>();
}

// Words that say what the number beside them counts.
engine::Label& Caption(engine::GameObject& parent, const std::string& name,
                       const std::string& words, engine::Vector3 at) {
    auto& caption = LabelChild(parent, name);
    caption.text = words;
    caption.GetTransform().localPosition = at;
    return caption;
}

// A small picture that says what the number beside it counts.
engine::Image& Icon(engine::GameObject& parent, const std::string& name, engine::StandIn standIn,
                    const Spot& spot) {
    auto& icon = ImageChild(parent, name);
    icon.standIn = std::move(standIn);
    Place(icon.Object(), spot);
    return icon;
}

// A buy button's face: what it buys in words over its price, a gem before
// the number; the face in the colour of a button when the player has the
// gems, else grey.
void BuyButton(engine::GameObject& button, const std::string& words, engine::Label& price,
               std::shared_ptr<engine::Sprite>& allowed, std::shared_ptr<engine::Sprite>& refused,
               engine::Image& face) {
    allowed = engine::Sprite::Solid(kBuyAllowed, std::string(kBuyAllowedFace));
    refused = engine::Sprite::Solid(kBuyRefused, std::string(kBuyRefusedFace));
    face.sprite = allowed;
    Caption(button, "Words", words, kBuyWordsAt);
    Icon(button, "GemIcon", engine::StandIn::Of(engine::StandIn::Kind::Gem), kBuyGem);
    price.GetTransform().localPosition = kBuyPriceAt;
}

// A button of a side column drawn as the picture of what it opens, its
// words under it.
void PictureButton(engine::GameObject& button, engine::StandIn picture, const std::string& words) {
    auto& face = ImageChild(button, "Face");
    face.standIn = std::move(picture);
    Place(face.Object(), kColumnPicture);
    Caption(button, "Words", words, kColumnWordsAt);
}

// A button the game gives no words: a plain picture is its face, so no
// caption names it after its object.
engine::GameObject& Wordless(engine::GameObject& button) {
    ImageChild(button, "Face");
    return button;
}

// A button with the game's own words on it.
engine::GameObject& Worded(engine::GameObject& button, const std::string& words) {
    LabelChild(button, "Text").text = words;
    return button;
}

engine::TweenPosition& Slide(engine::GameObject& object) {
    auto& tween = object.AddComponent<engine::TweenPosition>();
    tween.SetEnabled(false);
    return tween;
}

// Where a panel slides to, of the panel's size.
engine::GameObject& Marker(engine::GameObject& parent, const std::string& name, float w, float h,
                           const Spot& at) {
    auto& marker = Child(parent, name);
    marker.GetTransform().rectSize = {w, h};
    marker.GetTransform().localPosition = at.at;
    return marker;
}

// A card face drawn from the card sheet.
void CardFace(engine::GameObject& parent, const std::string& name) {
    auto& face = Child(parent, name);
    face.AddComponent<engine::RawImage>();
    face.AddComponent<SpriteSheetScript>();
}

PlayerUIScript& CardSlot(engine::GameObject& parent, const std::string& name) {
    auto& object = Child(parent, name);
    object.GetTransform().rectSize = {120, 160};
    object.AddComponent<engine::Toggle>();
    LabelChild(object, "TimeTaken");
    CardFace(object, "CardImage");
    auto& marker = Child(object, "Selected", false);
    auto& slot = object.AddComponent<PlayerUIScript>();
    slot.SelectedObj = &marker;
    return slot;
}

engine::Image& Dragged(engine::GameObject& parent) {
    return ImageChild(parent, "DummySprite", false);
}

void BuildCardRow(engine::GameObject& hud, GamePlayUIScreen& screen, engine::Camera& camera) {
    auto& panel = Place(Child(hud, "CardPanel"), kCardPanel);
    screen.cardPanelTween = &Slide(panel);
    auto& row = Place(Child(panel, "CharacterToSpawnParent"), kCardRow);
    screen.characterToSpawnParent = &row;
    const float first = -kCardPitch * (GamePlayUIScreen::card_slot - 1) / 2;
    for (int i = 0; i < GamePlayUIScreen::card_slot; ++i) {
        auto& slot = CardSlot(row, "CardSlot" + std::to_string(i)).Object();
        slot.GetTransform().localPosition = {first + kCardPitch * static_cast<float>(i), 0, 0};
        Slide(slot);
    }
    screen.nextCharacterToBeAvailable = &CardSlot(panel, "NextCharacter");
    auto& next = Place(screen.nextCharacterToBeAvailable->Object(), kNextCard);
    // Over the next card: how many cards wait beyond the row.
    next.FindChild("TimeTaken")->GetTransform().localPosition = kWaitingAt;
    Caption(next, "WaitingCaption", "Cards", kWaitingCaptionAt);

    auto& tokenObject = Place(Child(panel, "CharacterSelected"), kHandToken);
    screen.characterSelectedTween = &Slide(tokenObject);
    auto& token = tokenObject.AddComponent<CharacterSelecterUI>();
    token.charImage = &tokenObject.AddComponent<engine::Image>();
    token.dummySprite = &Dragged(tokenObject);
    token.uiCamera = &camera;
    screen.selectedCharacterUI = &token;
}

void BuildSpellPanel(engine::GameObject& hud, GamePlayUIScreen& screen, engine::Camera& camera) {
    auto& panel = Place(Child(hud, "SpellPanel"), kSpellPanel);
    screen.spellPanelTween = &Slide(panel);
    auto& parent = Child(panel, "SpellParent");
    screen.spellUIParent = &parent;
    auto& group = parent.AddComponent<engine::ToggleGroup>();
    group.allowSwitchOff = true;
    screen.spellToggleGroup = &group;
    parent.GetTransform().rectSize = kSpellPanel.size;
    const float top = (kSpellPanel.size.y - kSpellSlot.y) / 2;
    for (int i = 0; i < kSpellSlots; ++i) {
        auto& object = Child(parent, "SpellSlot" + std::to_string(i));
        Place(object, {kSpellSlot, {0, top - kSpellSlot.y * static_cast<float>(i), 0}});
        // The slot's spell shows it, not a check box.
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetGroup(&group);
        toggle.checkBox = false;
        auto& slot = object.AddComponent<SpellitemUI>();
        slot.spellImage = &ImageChild(object, "SpellImage");
        Place(slot.spellImage->Object(), kSpellPicture);
        slot.dummySprite = &Dragged(object);
        slot.deployTimerImage = &ImageChild(object, "DeployTimer");
        Place(slot.deployTimerImage->Object(), kSpellPicture);
        // Without a picture of its own the timer is a dim well: the spell's
        // sign shows through it.
        slot.deployTimerImage->standIn = engine::StandIn::Of(engine::StandIn::Kind::EmptySlot);
        // A timer not running covers nothing of the sign.
        slot.deployTimerImage->SetFillAmount(0);
        slot.mirrorCharacterSprite = &ImageChild(object, "MirrorCharacter", false);
        Place(slot.mirrorCharacterSprite->Object(), kMirrorPreview);
        auto& burst = Child(object, "SpellReceivedParticle", false);
        Child(burst, "Burst").AddComponent<engine::ParticleEmitter>();
        slot.spellReceivedParticle = &burst;
        slot.spellNameText = &LabelChild(object, "SpellName");
        Place(slot.spellNameText->Object(), kSpellName);
        slot.countText = &LabelChild(object, "Count");
        Place(slot.countText->Object(), kSpellCount);
        slot.uiCamera = &camera;
    }
    auto& buy = Place(Child(hud, "BuySpell"), kBuySpell);
    screen.buyDiamondTween = &Slide(buy);
    buy.AddComponent<engine::Button>().onClick.Add(
        [&screen] { screen.OnDiamondBuySpellClicked(); });
    screen.buySpellImage = &buy.AddComponent<engine::Image>();
    screen.spellBuyDiamondCost = &LabelChild(buy, "SpellBuyDiamondCost");
    BuyButton(buy, "Buy spell", *screen.spellBuyDiamondCost, screen.buySpellAllowedSprite,
              screen.restrictBuySpellSprite, *screen.buySpellImage);
    auto& hint = Child(buy, "BuySpellParticle", false);
    auto& emitter = hint.AddComponent<engine::ParticleEmitter>();
    emitter.loop = true;
    screen.buySpellParticleLoop = &emitter;
}

void BuildSavedPanel(engine::GameObject& hud, GamePlayUIScreen& screen, engine::Camera& camera) {
    auto& panel = Place(Child(hud, "AddCharacterPanel"), kSavedPanel);
    screen.addCharacterPanelTween = &Slide(panel);
    auto& parent = Child(panel, "AddCharacterParent");
    screen.addCharacterParent = &parent;
    parent.GetTransform().rectSize = kSavedPanel.size;
    // The saved slots stand as the spell slots do across the field: one
    // under the other from the panel's top, the picture over the name.
    const float top = (kSavedPanel.size.y - kSpellSlot.y) / 2;
    for (int i = 0; i < kSavedSlots; ++i) {
        auto& object = Child(parent, "SavedSlot" + std::to_string(i));
        Place(object, {kSpellSlot, {0, top - kSpellSlot.y * static_cast<float>(i), 0}});
        auto& slot = object.AddComponent<AddCharacterItemUI>();
        slot.characterImage = &ImageChild(object, "CharacterImage");
        Place(slot.characterImage->Object(), kSpellPicture);
        slot.dummySprite = &Dragged(object);
        slot.characterAddedParticle = &Child(object, "CharacterAddedParticle", false);
        slot.characterNameText = &LabelChild(object, "CharacterName");
        Place(slot.characterNameText->Object(), kSpellName);
        slot.uiCamera = &camera;
    }
    auto& buy = Place(Child(hud, "BuySaveCharSlot"), kBuySavedSlot);
    screen.buySaveCharDiamondTween = &Slide(buy);
    buy.AddComponent<engine::Button>().onClick.Add(
        [&screen] { screen.OnBuySaveCharSlotClicked(); });
    screen.saveCharSlotImage = &buy.AddComponent<engine::Image>();
    screen.saveCharSlotCostText = &LabelChild(buy, "SaveCharSlotCost");
    BuyButton(buy, "Buy slot", *screen.saveCharSlotCostText, screen.buySaveCharSlotAllowedSprite,
              screen.restrictBuySaveCharSlotSprite, *screen.saveCharSlotImage);
}

void BuildIndicators(engine::GameObject& hud, GamePlayUIScreen& screen) {
    auto& root = Place(Child(hud, "SpellActivatedParent"), kIndicators);
    auto& parent = root.AddComponent<SpellActivatedParent>();
    screen.spellActivateParentScript = &parent;
    const std::pair<const char*, std::vector<engine::Ref<SpellActivateUI>>*> lists[] = {
        {"Center", &parent.centerSpellActivateScript},
        {"Left", &parent.leftSpellActivateScript},
        {"Right", &parent.rightSpellActivateScript},
        {"OpponentCenter", &parent.opponentcenterSpellActivateScript},
        {"OpponentLeft", &parent.opponentleftSpellActivateScript},
        {"OpponentRight", &parent.opponentrightSpellActivateScript},
    };
    for (const auto& [name, list] : lists) {
        auto& lane = Child(root, name);
        for (int i = 0; i < kIndicatorsPerLane; ++i) {
            auto& object = Child(lane, std::string(name) + std::to_string(i));
            object.AddComponent<engine::Image>();
            ImageChild(object, "Timer");
            list->emplace_back(&object.AddComponent<SpellActivateUI>());
        }
    }
}

void BuildQuickChat(engine::GameObject& hud, GamePlayUIScreen& screen) {
    auto& root = Place(Child(hud, "QuickChat"), kQuickChat);
    screen.chatObject = &root;
    auto& chat = root.AddComponent<PdmUIScript>();
    screen.chatUIScript = &chat;
    // The phrases open beside the button, over the lane, on a panel of
    // their own: below it they pushed the button down, and their column ran
    // past the screen's edge.
    auto& list = Place(Child(root, "ChatHolder", false), kChatList);
    list.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kChatListFace);
    screen.chatHolderObj = &list;
    auto& open = Place(Child(root, "ChatOpenButton"), kChatOpenButton);
    PictureButton(open, engine::StandIn::Of(engine::StandIn::Kind::Chat), "Chat");
    engine::Ref<engine::GameObject> listRef = &list;
    open.AddComponent<engine::Button>().onClick.Add([listRef] {
        if (auto* l = listRef.Get())
            l->SetActive(!l->ActiveSelf());
    });
    auto& phrases = Place(Child(list, "ParentGrid", false), {kChatList.size, {}});
    auto& column = phrases.AddComponent<engine::GridLayout>();
    column.columns = 1;
    column.cellSize = kChatPhrase;
    column.spacing = {0, 12};
    chat.parentGrid = &phrases;
    // Each side's words on a bubble of their own over the lane, clear of
    // the phrases: the player's just above them, the opponent's up by his
    // end of the field.
    const auto bubble = [&root](const char* name, const Spot& spot, void (PdmUIScript::*finished)(),
                                PdmUIScript& owner) -> engine::GameObject& {
        auto& object = Place(Child(root, name, false), spot);
        object.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kChatListFace);
        object.AddComponent<engine::CanvasGroup>();
        auto& fade = object.AddComponent<engine::TweenAlpha>();
        fade.SetEnabled(false);
        fade.from = 1;
        fade.to = 0;
        fade.delay = 2;
        fade.duration = 1;
        engine::Ref<PdmUIScript> ownerRef = &owner;
        fade.onFinished.Add([ownerRef, finished] {
            if (auto* o = ownerRef.Get())
                (o->*finished)();
        });
        LabelChild(object, "Text");
        return object;
    };
    chat.myChatObj =
        &bubble("MyChat", kMyChatBubble, &PdmUIScript::OnMyChatTweenAlphaFinished, chat);
    chat.opponentChatObj = &bubble("OpponentChat", kOpponentChatBubble,
                                   &PdmUIScript::OnOpponentChatTweeAlphaFinished, chat);
}

// What the card-info panel tells: the hands from the strongest down, each
// with three cards that make it, so a player can tell them apart.
void BuildHandRanking(engine::GameObject& panel) {
    struct Row {
        const char* hand;
        const char* cards;
    };
    static constexpr Row kRows[] = {
        {"Trail", "Q\u2660 Q<color=#e04848>\u2665</color> Q<color=#e04848>\u2666</color>"},
        {"Pure Sequence", "<color=#e04848>4\u2665 5\u2665 6\u2665</color>"},
        {"Sequence", "4\u2663 5<color=#e04848>\u2666</color> 6\u2660"},
        {"Color", "2\u2663 7\u2663 J\u2663"},
        {"Pair", "9\u2660 9<color=#e04848>\u2665</color> K\u2663"},
        {"High Card", "A\u2660 8<color=#e04848>\u2666</color> 3\u2663"},
    };
    Caption(panel, "RankingTitle", "Hands, strongest first", {0, kRankingTop + 90, 0}).fontSize =
        kRankingTitleSize;
    float y = kRankingTop;
    for (const Row& row : kRows) {
        auto& line = Child(panel, std::string("Rank") + row.hand);
        line.GetTransform().localPosition = {0, y, 0};
        line.GetTransform().rectSize = {kCardInfoPanel.size.x - 100, kRankingPitch};
        Caption(line, "Hand", row.hand, {-190, 0, 0}).fontSize = kRankingTextSize;
        Caption(line, "Cards", row.cards, {190, 0, 0}).fontSize = kRankingTextSize;
        y -= kRankingPitch;
    }
}

void BuildHud(engine::GameObject& hud, GamePlayUIScreen& screen, engine::Camera& camera) {
    auto& score = Place(Child(hud, "ScorePanel"), kScorePanel);
    screen.scorePanelTween = &Slide(score);
    screen.myScoreText = &LabelChild(score, "MyScoreText");
    screen.opponentScoreText = &LabelChild(score, "OpponentScoreText");
    screen.myNameText = &LabelChild(score, "MyNameText");
    screen.opponentNameText = &LabelChild(score, "OpponentNameText");
    screen.userImage = &ImageChild(score, "UserImage");
    screen.opponentImage = &ImageChild(score, "OpponentImage");
    // Me at the left, the opponent at the right: picture, name over score.
    for (const auto& [widget, at] :
         {std::pair<engine::Component*, engine::Vector3>{screen.myNameText.Get(), {-260, 30, 0}},
          {screen.myScoreText.Get(), {-260, -35, 0}},
          {screen.opponentNameText.Get(), {260, 30, 0}},
          {screen.opponentScoreText.Get(), {260, -35, 0}}})
        widget->GetTransform().localPosition = at;
    // A name has the room between its picture and the middle, and is cut
    // at its edge when longer.
    for (auto* name : {screen.myNameText.Get(), screen.opponentNameText.Get()})
        name->GetTransform().rectSize = kNameBox;
    Place(screen.userImage->Object(), {{110, 110}, {-470, 0, 0}});
    Place(screen.opponentImage->Object(), {{110, 110}, {470, 0, 0}});
    for (const auto& [name, number] :
         {std::pair<const char*, engine::Label*>{"MyScoreCaption", screen.myScoreText.Get()},
          {"OpponentScoreCaption", screen.opponentScoreText.Get()}}) {
        engine::Vector3 at = number->GetTransform().localPosition;
        at.x -= kCaptionGap;
        Caption(score, name, "Score", at);
    }

    BuildCardRow(hud, screen, camera);
    auto& mine = Place(Child(hud, "MyCardCount"), kMyCardCount);
    screen.myCardCountTween = &Slide(mine);
    screen.myCharAvailableText = &LabelChild(mine, "MyCharAvailableText");
    auto& theirs = Place(Child(hud, "OppCardCount"), kOppCardCount);
    screen.oppCardCountTween = &Slide(theirs);
    screen.oppCharAvailableText = &LabelChild(theirs, "OppCharAvailableText");
    // Each side's units sent, under its own end of the score panel.
    for (auto* count : {screen.myCharAvailableText.Get(), screen.oppCharAvailableText.Get()}) {
        count->GetTransform().localPosition = kCountAt;
        Caption(*count->Object().Parent(), "UnitsCaption", "Units", kCountCaptionAt);
    }
    BuildSpellPanel(hud, screen, camera);
    BuildSavedPanel(hud, screen, camera);

    // The start animation slides each panel in to its marker.
    screen.scorePanelFinalPos = &Marker(hud, "ScorePanelFinalPos", 600, 120, kScorePanel);
    screen.spellPanelFinalPos = &Marker(hud, "SpellPanelFinalPos", 160, 480, kSpellPanel);
    screen.cardPanelFinalPos = &Marker(hud, "CardPanelFinalPos", 900, 200, kCardPanel);
    screen.addCharacterFinalPos = &Marker(hud, "AddCharacterFinalPos", 160, 360, kSavedPanel);
    screen.myCardCountFinalPos = &Marker(hud, "MyCardCountFinalPos", 100, 60, kMyCardCount);
    screen.oppCardCountFinalPos = &Marker(hud, "OppCardCountFinalPos", 100, 60, kOppCardCount);

    auto& hint = Child(hud, "NotEnoughExiler", false);
    hint.AddComponent<engine::CanvasGroup>();
    auto& fade = hint.AddComponent<engine::TweenAlpha>();
    fade.SetEnabled(false);
    fade.from = 1;
    fade.to = 0;
    fade.delay = 1;
    fade.duration = 1;
    screen.notEnoughExiler = &hint;
    screen.notEnoughExilerText = &LabelChild(hint, "Text");

    // Shown from the battle's end until it runs again.
    auto& gameOver = Child(hud, "GameOverText", false);
    gameOver.GetTransform().rectSize = {900, 120};
    screen.gameOverText = &gameOver.AddComponent<engine::Label>();
    screen.gameOverText->text = "Game Over";

    auto& overlay = Child(hud, "NetworkLoading", false);
    overlay.AddComponent<engine::Image>();
    screen.networkLoadingObj = &overlay;
    screen.networkLoadingText = &LabelChild(overlay, "Text");

    // It opens the panel that tells the hands apart.
    auto& infoButton = Place(Child(hud, "CardInfoButton", false), kCardInfoButton);
    PictureButton(infoButton, engine::StandIn::Of(engine::StandIn::Kind::Cards), "Hands");
    infoButton.AddComponent<engine::Button>().onClick.Add(
        [&screen] { screen.OnShowCardInfoPanelClicked(); });
    screen.cardInfoPanelBtn = &infoButton;
    // The card-info panel lies over the field with a face of its own, which
    // also keeps taps from the field under it; its close button stands at
    // its top right corner, inside it.
    auto& info = Place(Child(hud, "CardInfoPanel", false), kCardInfoPanel);
    auto& ground = Place(Child(info, "Ground"), {kCardInfoPanel.size, {}});
    auto& face = ImageChild(ground, "Face");
    face.color = kCardInfoFace;
    face.Object().GetTransform().rectSize = kCardInfoPanel.size;
    ground.AddComponent<engine::Button>();
    auto& close = Place(Child(info, "CloseButton"), kCardInfoClose);
    // Wordless, its face as large as the button.
    ImageChild(close, "Face").Object().GetTransform().rectSize = kCardInfoClose.size;
    close.AddComponent<engine::Button>().onClick.Add(
        [&screen] { screen.OnCardPanelCloseBtnClick(); });
    screen.cardInfoPanel = &info;
    BuildHandRanking(info);

    BuildIndicators(hud, screen);
    BuildQuickChat(hud, screen);
    screen.tutorialObject = &Child(hud, "TutorialUI", false);
}

void BuildStartPanel(engine::GameObject& canvas, GamePlayUIScreen& screen) {
    auto& panel = Child(canvas, "GameStartingPanel");
    auto& info = panel.AddComponent<GameStartingInfo>();
    screen.gameStartingParentScript = &info;
    screen.gameStartingText = &LabelChild(panel, "GameStartingText");
    info.myPlayerImage = &ImageChild(panel, "MyPlayerImage");
    info.opponentPlayerImage = &ImageChild(panel, "OpponentPlayerImage");
    info.myWinScoreText = &LabelChild(panel, "MyWinScoreText");
    info.opponentWinScoreText = &LabelChild(panel, "OpponentWinScoreText");
    info.myNameText = &LabelChild(panel, "MyNameText");
    info.opponentNameText = &LabelChild(panel, "OpponentNameText");
    auto& message = Child(panel, "Message", false);
    info.messageText = &LabelChild(message, "MessageText");
    auto& myTrophy = Child(panel, "MyTrophy", false);
    info.myTrophyGo = &myTrophy;
    info.myTrophiesCount = &LabelChild(myTrophy, "Count");
    auto& oppTrophy = Child(panel, "OppTrophy", false);
    info.oppTrophyGo = &oppTrophy;
    info.opponentTrophiesCount = &LabelChild(oppTrophy, "Count");
    // A badge's count is its player's trophies: a trophy stands by it.
    for (auto* badge : {&myTrophy, &oppTrophy})
        ImageChild(*badge, "TrophyIcon").standIn =
            engine::StandIn::Of(engine::StandIn::Kind::Trophy);
    Wordless(Child(panel, "CrossButton")).AddComponent<engine::Button>().onClick.Add([&info] {
        info.OnCrossClicked();
    });
}

void BuildResultDialog(engine::GameObject& canvas, GamePlayUIScreen& screen) {
    auto& dialog = Child(canvas, "ResultDialog", false);
    screen.resultDialog = &dialog;
    // First, so that everything else of the result is drawn on it.
    Place(Child(dialog, "Panel"), kResultPanel).AddComponent<engine::Image>().sprite =
        engine::Sprite::Solid(kResultFace);
    // Who won, in words, at the top of the panel: one of the three shows.
    const auto outcome = [&dialog](const char* name, const char* words) {
        auto& object = Child(dialog, name, false);
        object.GetTransform().localPosition = kResultOutcomeAt;
        object.GetTransform().rectSize = kResultOutcomeSize;
        LabelChild(object, "Text").text = words;
        return &object;
    };
    screen.winnerObj = outcome("Winner", "Victory");
    screen.LoserObj = outcome("Loser", "Defeat");
    screen.drawObj = outcome("Draw", "Draw");
    // The outcome's picture: without a file of its own, the outer glow is
    // the outcome's emblem (the result sets which) and the bottom glow a line
    // under it, both in the outcome's colour.
    screen.bottomGlow = &ImageChild(dialog, "BottomGlow");
    Place(screen.bottomGlow->Object(), kResultGlowLine);
    screen.outerGlow = &ImageChild(dialog, "OuterGlow");
    screen.outerGlow->standIn = engine::StandIn::Emblem(engine::StandIn::kDrawn);
    Place(screen.outerGlow->Object(), kResultEmblem);
    screen.finalScore = &LabelChild(dialog, "FinalScore");
    screen.finalScore->GetTransform().localPosition = kResultScoreAt;
    Caption(dialog, "FinalScoreCaption", "Wins",
            {kResultScoreAt.x - kCaptionGap, kResultScoreAt.y, 0});
    screen.ResultText = &LabelChild(dialog, "ResultText");
    screen.ResultText->GetTransform().localPosition = kResultTextAt;
    screen.syncText = &LabelChild(dialog, "SyncText");
    screen.syncText->GetTransform().localPosition = kResultSyncAt;
    // The trophies won or lost, a trophy before them, the chest won after.
    auto& chips = Child(dialog, "ChipsParent");
    chips.GetTransform().localPosition = kResultChipsAt;
    chips.GetTransform().rectSize = kResultChipsSize;
    screen.chipsWon = &LabelChild(chips, "ChipsWon");
    screen.chipsWon->GetTransform().localPosition = {10, 0, 0};
    Icon(chips, "TrophyIcon", engine::StandIn::Of(engine::StandIn::Kind::Trophy),
         {{36, 36}, {-40, 0, 0}});
    screen.chestImage = &ImageChild(chips, "ChestImage", false);
    Place(screen.chestImage->Object(), {{80, 80}, {100, 0, 0}});
    screen.arenaImg = &ImageChild(dialog, "ArenaImg");
    Place(screen.arenaImg->Object(), kResultArena);
    auto& particle = Child(dialog, "WinParticle");
    Child(particle, "Burst", false).AddComponent<engine::ParticleEmitter>();
    screen.winPartical = &particle;
    // The table's head names its columns.
    auto& head = Child(dialog, "ResultTableHead");
    head.GetTransform().localPosition = {kResultTableAt.x, kResultTableHeadY, 0};
    Caption(head, "HandColumn", "Hand", {-200, 0, 0});
    Caption(head, "MyColumn", "You", {40, 0, 0});
    Caption(head, "OpponentColumn", "Opponent", {160, 0, 0});
    auto& rows = Child(dialog, "ResultCardInfoParent");
    rows.GetTransform().localPosition = kResultTableAt;
    // Sized for every row, so the rows shown start under the head.
    rows.GetTransform().rectSize = {kResultTableRow.x, kResultTableRow.y * kResultRows};
    auto& table = rows.AddComponent<engine::GridLayout>();
    table.columns = 1;
    table.cellSize = kResultTableRow;
    screen.resultCardInfoParent = &rows;
    // A row's parts stand side by side at these places along it.
    const auto at = [](auto& part, float x) -> auto& {
        part.Object().GetTransform().localPosition = {x, 0, 0};
        return part;
    };
    for (int i = 0; i < kResultRows; ++i) {
        auto& object = Child(rows, "Row" + std::to_string(i));
        auto& row = object.AddComponent<ResultCardPlayedScript>();
        row.hand_Name = &at(LabelChild(object, "HandName"), -200);
        row.usedCount_my = &at(LabelChild(object, "UsedCountMy"), 40);
        row.usedCount_opp = &at(LabelChild(object, "UsedCountOpp"), 160);
        auto& picture = at(ImageChild(object, "SelectedChar"), 280);
        picture.Object().GetTransform().rectSize = {40, 40};
        row.selectedChar = &picture;
    }
    auto& home = Worded(Child(dialog, "HomeBtn"), "Home");
    home.GetTransform().localPosition = {-150, kResultButtonsY, 0};
    home.AddComponent<engine::Button>().onClick.Add([&screen] { screen.OnMenuClicked(); });
    screen.homeBtn = &home;
    auto& rematch = Worded(Child(dialog, "RematchBtn"), "Rematch");
    rematch.GetTransform().localPosition = {150, kResultButtonsY, 0};
    rematch.AddComponent<engine::Button>().onClick.Add([&screen] { screen.onRematchClicked(); });
    screen.rematchBtn = &rematch;
    screen.chatButton = &Child(dialog, "ChatButton");
    screen.wantoToPlayAgainObj = &Child(dialog, "WantToPlayAgain", false);
    screen.wantsToPlayAgainArrow = &Child(dialog, "WantsToPlayAgainArrow", false);
    auto& leave = Worded(Child(dialog, "LeaveButton"), "Leave");
    // Below the other two, clear of both.
    leave.GetTransform().localPosition = {0, kResultLeaveY, 0};
    leave.AddComponent<engine::Button>().onClick.Add([&screen] { screen.leaveTableClicked(); });
}

}  // namespace

GamePlayUIScreen& BuildBattleScreen(engine::GameObject& canvas) {
    auto& cameraObject = Child(canvas, "UICamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& hudParent = Child(canvas, "HudParent");
    auto& hud = hudParent.GetEngine().CreateObject("GamePlayUI", &hudParent);
    auto& screen = hud.AddComponent<GamePlayUIScreen>();
    screen.canvasGrp = &hud.AddComponent<engine::CanvasGroup>();
    BuildHud(hud, screen, camera);
    BuildStartPanel(canvas, screen);
    BuildResultDialog(canvas, screen);
    // A frame-rate counter that hides itself at start and is never shown.
    auto& fps = LabelChild(canvas, "FPSLabel");
    fps.Object().AddComponent<showFPSLabel>().fpsLabel = &fps;
    return screen;
}

engine::GameObject& BuildBuildingTarget(engine::Engine& engine, std::int32_t id,
                                        engine::Vector3 position, engine::Vector3 size) {
    auto& object = engine.CreateObject("Building" + std::to_string(id));
    object.SetTag(std::string(BuildingTarget::kTag));
    object.GetTransform().localPosition = position;
    object.AddComponent<engine::BoxCollider>().size = size;
    object.AddComponent<BuildingTarget>().buildingId = id;
    return object;
}

void RegisterBattleScreenTemplates(engine::Engine& engine) {
    engine.RegisterTemplate("BattleCanvas",
                            [](engine::GameObject& canvas) { BuildBattleScreen(canvas); });
    engine.RegisterTemplate(std::string(PdmUIScript::kEntryTemplate), [](engine::GameObject& root) {
        auto& entry = root.AddComponent<PdmElement>();
        root.AddComponent<engine::Button>();
        entry.messageText = &LabelChild(root, "MessageText");
    });
}

}  // namespace mavrel

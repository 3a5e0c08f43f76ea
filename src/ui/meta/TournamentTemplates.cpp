#include "ui/meta/TournamentTemplates.h"

#include "app/shell/MainApplication.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/DailyBonusItem.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/TournamentController.h"
#include "ui/meta/TournamentRule.h"
#include "ui/meta/TournamentScreens.h"
#include "ui/meta/TreeBuilder.h"

#include <string>

namespace mavrel {

namespace {

using meta::ButtonChild;
using meta::ButtonOn;
using meta::Child;
using meta::ImageChild;
using meta::LabelChild;

PrizeInfoScript& PrizeBox(engine::GameObject& parent, const std::string& name) {
    auto& object = Child(parent, name, false);
    auto& box = object.AddComponent<PrizeInfoScript>();
    box.epicCountText = &LabelChild(object, "Epic");
    box.rareCountText = &LabelChild(object, "Rare");
    box.commonCountText = &LabelChild(object, "Common");
    return box;
}

// A card of an arena: its face, grey while the arena is above the
// player's.
engine::GameObject& ArenaCard(engine::GameObject& grid, int cardId, bool locked) {
    auto& tile = Child(grid, "Card" + std::to_string(cardId), false);
    auto& face = tile.AddComponent<engine::Image>();
    if (auto* catalogue = CharacterUIManager::Find())
        face.sprite = catalogue->GetCharacterImage(cardId);
    if (locked)
        face.material =
            grid.GetEngine().GetResources().GetMaterial(MainApplication::kGreyScaleMaterial);
    return tile;
}

}  // namespace

TournamentInfo& BuildTournamentTile(engine::GameObject& content) {
    auto& object = Child(content, "Tournament", false);
    object.GetTransform().rectSize = {1000, 420};
    auto& tile = object.AddComponent<TournamentInfo>();
    tile.tournamentNameText = &LabelChild(object, "Name");
    tile.maxCardCountText = &LabelChild(object, "MaxCards");
    tile.minCardCountText = &LabelChild(object, "MinCards");
    tile.joinFeeText = &LabelChild(object, "JoinFee");
    tile.startTime = &LabelChild(object, "StartTime");
    tile.endTimeText = &LabelChild(object, "EndTime");
    tile.maxChestImage = &ImageChild(object, "MaxChest");
    tile.minChestImage = &ImageChild(object, "MinChest");
    tile.joinBtn = &ButtonChild(object, "Join", [&tile] { tile.OnJoinTournamentClicked(); });
    tile.enterBtn = &ButtonChild(
        object, "Enter", [&tile] { tile.OnEnterTournamentClicked(); }, false);
    tile.lockBtn = &ButtonChild(
        object, "Lock", [&tile] { tile.OnGreyScaleClicked(); }, false);
    tile.maxPrizeInfo = &PrizeBox(object, "MaxPrize");
    tile.minPrizeInfo = &PrizeBox(object, "MinPrize");
    auto& note = LabelChild(object, "Notification");
    note.Object().SetActive(false);
    tile.notificationText = &note;
    auto& slide = note.Object().AddComponent<engine::TweenPosition>();
    slide.duration = 1.5;
    slide.SetEnabled(false);
    slide.onFinished.Add([&tile] { tile.OnNotificationTweenFinished(); });
    tile.notificationTween = &slide;
    return tile;
}

TournamentController& BuildTournamentPanel(engine::GameObject& parent) {
    auto& root = Child(parent, "TournamentController", false);
    auto& panel = root.AddComponent<TournamentController>();
    ButtonChild(root, "Back", [&panel] { panel.OnBackClicked(); });

    auto& listObject = Child(root, "TournamentParentScreen", false);
    auto& list = listObject.AddComponent<TournamentParentScreen>();
    list.scrollRect = &Child(listObject, "Content");
    list.noTournamentAvaialble = &Child(listObject, "NoTournament", false);
    list.TournamentTemplate = [](engine::GameObject& c) -> TournamentInfo& {
        return BuildTournamentTile(c);
    };
    ButtonChild(listObject, "Info", [&list] { list.OnInfoClicked(); });
    auto& rulesObject = Child(listObject, "Rules", false);
    auto& rules = rulesObject.AddComponent<TournamentRule>();
    for (int i = 1; i <= 4; ++i) {
        auto& entryObject = Child(rulesObject, "Rule" + std::to_string(i), false);
        auto& entry = entryObject.AddComponent<TournamentElement>();
        entry.headingText = &LabelChild(entryObject, "Heading");
        entry.descriptionText = &LabelChild(entryObject, "Description");
        entry.image = &ImageChild(entryObject, "Image");
        rules.ruleElement.push_back(&entry);
    }
    ButtonChild(rulesObject, "Close", [&rules] { rules.OnCrossButtonClicked(); });
    list.rulesObj = &rules;
    panel.parentScreen = &list;

    auto& enterObject = Child(root, "TournamentEnterScreen", false);
    auto& enter = enterObject.AddComponent<TournamentEnterScreen>();
    enter.tournamentNameText = &LabelChild(enterObject, "Name");
    for (auto* counter : {&enter.winText, &enter.commonCardText}) {
        auto& label = LabelChild(enterObject, counter == &enter.winText ? "Wins" : "CommonCards");
        auto& count = label.Object().AddComponent<TweenValue>();
        count.duration = 0.5;
        count.SetEnabled(false);
        *counter = &label;
    }
    enter.progressText = &LabelChild(enterObject, "Progress");
    enter.endTimeText = &LabelChild(enterObject, "EndTime");
    enter.chestImage = &ImageChild(enterObject, "Chest");
    for (int i = 1; i <= 3; ++i)
        enter.crossArray.push_back(&Child(enterObject, "Cross" + std::to_string(i), false));
    auto& sliderObject = Child(enterObject, "ProgressSlider");
    enter.progressSlider = &sliderObject.AddComponent<engine::Slider>();
    auto& slide = sliderObject.AddComponent<TweenSlider>();
    slide.duration = 0.5;
    slide.SetEnabled(false);
    enter.battleButton = &ButtonChild(enterObject, "Battle", [&enter] { enter.OnBattleClicked(); });
    enter.claimBtn = &ButtonChild(
        enterObject, "Claim", [&enter] { enter.OnClaimClicked(); }, false);
    enter.prizeInfo = &PrizeBox(enterObject, "Prize");
    panel.tournamentEnterScreenScript = &enter;
    return panel;
}

ArenaElement& BuildArenaElement(engine::GameObject& content) {
    auto& object = Child(content, "Arena", false);
    auto& element = object.AddComponent<ArenaElement>();
    element.HeadingText = &LabelChild(object, "Heading");
    element.arenaName = &LabelChild(object, "ArenaName");
    element.upgradeMoney = &LabelChild(object, "UpgradeMoney");
    element.arenaImg = &ImageChild(object, "ArenaImg");
    element.glowImg = &Child(object, "Glow", false);
    element.trophy = &Child(object, "Trophy", false);
    element.lockedImg = &Child(object, "Locked", false);
    element.cardUnlockText = &Child(object, "CardUnlockText", false);
    auto& base = Child(object, "CharGridBase");
    base.GetTransform().rectSize = {1000, 260};
    element.charGridBase = &base;
    auto& grid = Child(base, "CharGrid").AddComponent<engine::GridLayout>();
    grid.columns = 4;
    grid.cellSize = {220, 260};
    grid.spacing = {20, 20};
    element.charGrid = &grid;
    element.charTemplate = ArenaCard;
    return element;
}

ArenaPanelScript& BuildArenaPanel(engine::GameObject& parent) {
    auto& root = Child(parent, "ArenaPanelScript");
    auto& panel = root.AddComponent<ArenaPanelScript>();
    auto& content = Child(root, "Content");
    content.GetTransform().rectSize = {1080, 0};
    auto& slide = content.AddComponent<engine::TweenPosition>();
    slide.duration = 0.4;
    slide.SetEnabled(false);
    panel.scrollPanel = &content;
    panel.arenaElement = [](engine::GameObject& c) -> ArenaElement& {
        return BuildArenaElement(c);
    };
    ButtonChild(root, "Close", [&panel] { panel.OnCrossButtonClicked(); });
    return panel;
}

DailyBonusItem& BuildDailyBonusItem(engine::GameObject& parent) {
    auto& object = Child(parent, "DailyBonusItem");
    auto& item = object.AddComponent<DailyBonusItem>();
    auto makeScale = [](engine::GameObject& o) -> engine::TweenScale& {
        auto& t = o.AddComponent<engine::TweenScale>();
        t.from = {0, 0, 1};
        t.SetEnabled(false);
        return t;
    };
    item.tileScale = &makeScale(object);
    item.dayText = &LabelChild(object, "Day");
    item.ammountText = &LabelChild(object, "Amount");
    auto& previous = Child(object, "PreviousDay", false);
    item.goPreviousDay = &previous;
    item.previousDayScale = &makeScale(previous);
    item.goToday = &Child(object, "Today", false);
    auto& next = Child(object, "NextDay", false);
    item.goNextDay = &next;
    item.nextDayAlpha = &next.AddComponent<engine::CanvasGroup>();
    auto& seventh = Child(object, "SeventhDay", false);
    Child(seventh, "Today", false);
    Child(seventh, "Pot", false);
    item.goSeventhDay = &seventh;
    auto& check = Child(object, "Check", false);
    item.Check = &check;
    item.checkScale = &makeScale(check);
    return item;
}

}  // namespace mavrel

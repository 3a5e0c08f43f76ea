/*
 * Presents both players, slides the HUD panels in when a battle starts, and builds the result
 * dialog when it ends. Player data comes in through setPlayerInfo and later avatar updates; the
 * sprites made from it are kept on the screen and also feed the start panel and the rematch
 * picture. The opening slide needs the screen's slots to be ready and otherwise leaves a flag that
 * Initialize picks up. The result path ends the battle first, fills the dialog, and switches the
 * HUD off last. Button presses and spell events are passed on to the view controller, the game
 * manager, the shell or the spell indicators.
 */
#include "ui/battle/GamePlayUIScreen.h"

#include "core/CurrentUser.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/NumberText.h"
#include "core/media/AudioManager.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/tween/TweenCameraSize.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/view/ZolviGameViewController.h"
#include "platform/Track.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/GameStartingInfo.h"
#include "ui/battle/PlayerUIScript.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/SpellActivatedParent.h"
#include "ui/lobby/MainMenuPlayerName.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

namespace mavrel {

using namespace battlescreen;
using namespace screenwidgets;

namespace {

// Resting place a scene marker gives to a panel. An unset or destroyed marker yields a default
// vector instead of failing, so a missing marker changes where a panel lands but does not stop the
// slide.
engine::Vector3 LocalOf(const engine::Ref<engine::GameObject>& marker) {
    auto* m = marker.Get();
    return m != nullptr ? m->GetTransform().localPosition : engine::Vector3{};
}

// Size of the same markers; the callers use it as the distance a panel travels, so a default size
// means a slide of that default length.
engine::Vector2 RectOf(const engine::Ref<engine::GameObject>& marker) {
    auto* m = marker.Get();
    return m != nullptr ? m->GetTransform().rectSize : engine::Vector2{};
}

}  // namespace

// The player's own side is filled in before the opponent is looked at, so a null opponent, or one
// without a contact, still leaves a correct own name and picture. In that case the opponent's name
// and picture keep what they showed before.
void GamePlayUIScreen::setPlayerInfo(const std::shared_ptr<ZolviGamePlayer>& opponent) {
    CurrentUser* user = User();
    if (user != nullptr) {
        // The local keeps the avatar bytes alive while setMyImage reads them through a plain
        // pointer. No avatar becomes a null pointer, which setMyImage ignores.
        const auto avatar = user->AvatarImage();
        setMyImage(avatar ? avatar.get() : nullptr);
    }
    setMyName();
    if (!opponent || !opponent->contact)
        return;
    Say(opponentNameText, Upper(ShownPlayerName(opponent->contact->FriendName())));
    if (const auto avatar = opponent->contact->AvatarImage())
        setOpponentImage(avatar.get());
}

// A missing user or an empty name leaves the label as it is, so a name shown earlier is not wiped
// by incomplete data.
void GamePlayUIScreen::setMyName() {
    CurrentUser* user = User();
    if (user != nullptr && !user->FriendName().empty())
        Say(myNameText, Upper(ShownPlayerName(user->FriendName())));
}

// Null means there is no new picture, and the old one stays. The start panel is called without
// arguments, so the new sprite is stored in myPlayerSprite before the panel is told.
void GamePlayUIScreen::setMyImage(const std::vector<std::uint8_t>* bytes) {
    if (bytes == nullptr)
        return;
    myPlayerSprite = ScreenShell().spriteFromBytes(*bytes);
    SetPicture(userImage.Get(), myPlayerSprite);
    if (auto* panel = gameStartingParentScript.Get())
        panel->setMyImage();
}

// Counterpart of setMyImage for the other side. The sprite kept here has a second use:
// onRematchClicked copies it as the rematch picture.
void GamePlayUIScreen::setOpponentImage(const std::vector<std::uint8_t>* bytes) {
    if (bytes == nullptr)
        return;
    opponentPlayerSprite = ScreenShell().spriteFromBytes(*bytes);
    SetPicture(opponentImage.Get(), opponentPlayerSprite);
    if (auto* panel = gameStartingParentScript.Get())
        panel->setOpponentImage();
}

// Sorts an incoming avatar by its id. Only an exact match with the user's own jid text goes to the
// own side; a different id, a missing user or a user without a jid sends the picture to the
// opponent's side.
void GamePlayUIScreen::updateUserImage(const PlayerAvatarData& data) {
    // The bytes live only for this call. Both setters build a sprite from them straight away and
    // do not store the pointer.
    const std::vector<std::uint8_t> image(data.image.begin(), data.image.end());
    CurrentUser* user = User();
    if (user != nullptr && user->FriendJid() && data.id == user->FriendJid()->Str())
        setMyImage(&image);
    else
        setOpponentImage(&image);
}

void GamePlayUIScreen::showGameOverText(bool shown) {
    if (auto* text = gameOverText.Get())
        text->Object().SetActive(shown);
}

// Shared start of a panel slide. A panel that is absent or not active in the hierarchy is skipped
// and stays where it is. With isForeUpdate the delay is dropped and the factor is set to the end
// instead of the start; the calls in AnimateStartGameUI pass false.
void GamePlayUIScreen::SetPanelTween(engine::TweenPosition* tween, engine::Vector3 from,
                                     engine::Vector3 to, bool isForeUpdate, double delay,
                                     double duration) {
    if (tween == nullptr || !tween->Object().ActiveInHierarchy())
        return;
    tween->from = from;
    tween->to = to;
    tween->delay = isForeUpdate ? 0 : delay;
    tween->SetFactor(isForeUpdate ? 1.0f : 0.0f);
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Plays the opening slide. Before the slots are ready it only records the request; Initialize then
// answers it with isForceUpdate set, which makes the HUD opaque and leaves the panels where they
// stand.
void GamePlayUIScreen::AnimateStartGameUI(bool isForceUpdate) {
    if (!IsUIReady()) {
        isAnimateUIRequired = true;
        return;
    }
    if (auto* group = canvasGrp.Get())
        group->alpha = 1;
    if (isForceUpdate)
        return;
    // At most one camera tween runs: the first of the two whose object is active, after which the
    // loop stops.
    for (auto* camera : {cameraTween1.Get(), cameraTween2.Get()}) {
        if (camera != nullptr && camera->Object().ActiveInHierarchy()) {
            camera->duration = 1;
            camera->SetFactor(0);
            camera->PlayForward();
            break;
        }
    }
    const auto shifted = [](engine::Vector3 v, float dx, float dy) {
        return engine::Vector3{v.x + dx, v.y + dy, v.z};
    };
    // Delays and durations below are in seconds and form one sequence: score panel from 0 to 1,
    // side panels from 0.5 to 1, card panel from 1 to about 1.67, diamond and selection panels
    // from 1.5 to 2. The score panel drops by its own height: a marker at y 400 with height 100
    // gives a slide from 500 to 400.
    const engine::Vector3 score = LocalOf(scorePanelFinalPos);
    SetPanelTween(scorePanelTween.Get(), shifted(score, 0, RectOf(scorePanelFinalPos).y), score,
                  false, 0, 1);
    // The spell panel's width is also the travel distance of both card counts, so these move in
    // step with it. The player's own count comes from the left and the opponent's from the right.
    const float spellWidth = RectOf(spellPanelFinalPos).x;
    const engine::Vector3 spell = LocalOf(spellPanelFinalPos);
    SetPanelTween(spellPanelTween.Get(), shifted(spell, -spellWidth, 0), spell, false, 0.5, 0.5);
    const engine::Vector3 mine = LocalOf(myCardCountFinalPos);
    SetPanelTween(myCardCountTween.Get(), shifted(mine, -spellWidth, 0), mine, false, 0.5, 0.5);
    const engine::Vector3 theirs = LocalOf(oppCardCountFinalPos);
    SetPanelTween(oppCardCountTween.Get(), shifted(theirs, spellWidth, 0), theirs, false, 0.5, 0.5);
    const engine::Vector3 saved = LocalOf(addCharacterFinalPos);
    SetPanelTween(addCharacterPanelTween.Get(), shifted(saved, RectOf(addCharacterFinalPos).x, 0),
                  saved, false, 0.5, 0.5);
    const engine::Vector3 cards = LocalOf(cardPanelFinalPos);
    SetPanelTween(cardPanelTween.Get(), shifted(cards, 0, -RectOf(cardPanelFinalPos).y), cards,
                  false, 1, 0.6666667);
    // These three have no marker, so their current position is taken as the target. They have to
    // be at rest when this runs, because a panel caught in mid-slide would take that spot as its
    // new end.
    for (auto* tween :
         {buyDiamondTween.Get(), buySaveCharDiamondTween.Get(), characterSelectedTween.Get()}) {
        if (tween == nullptr)
            continue;
        const engine::Vector3 at = tween->GetTransform().localPosition;
        SetPanelTween(tween, shifted(at, 0, -tween->GetTransform().rectSize.y), at, false, 1.5,
                      0.5);
    }
    // Seeded once and shared by later calls. The jitter of up to a third of a second either way
    // makes the card slots start between about 0.67 and 1.33 seconds, each on its own.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<double> jitter(-1.0 / 3, 1.0 / 3);
    for (auto* slot : Slots()) {
        auto* tween = slot->Object().GetComponent<engine::TweenPosition>();
        if (tween == nullptr)
            continue;
        // As with the panels above, the slot's present position is the target; the start lies two
        // slot heights below it.
        const engine::Vector3 at = slot->GetTransform().localPosition;
        SetPanelTween(tween, shifted(at, 0, -2 * slot->GetTransform().rectSize.y), at, false,
                      1 + jitter(random), 0.5);
    }
}

// Clears the three outcome banners, so that showResultUI can switch on exactly one even if the
// dialog was used before.
void GamePlayUIScreen::deactivateAll() {
    Show(drawObj, false);
    Show(winnerObj, false);
    Show(LoserObj, false);
}

// Closes the battle and fills the result dialog. The steps depend on order: the win label is
// emptied before text is appended to it, the old banners go before the new one appears, and the
// score panel leaves the HUD before the HUD is hidden.
void GamePlayUIScreen::showResultUI(const ZolviGameResultStruct& info, std::int32_t myWins,
                                    std::int32_t opponentWins) {
    deactivetaGameStartingText();
    EndBattle();
    Show(resultDialog, true);
    // The label is built up in pieces. A win puts a "+" here and the amount is appended further
    // down, so a win of "500" reads "+500", while a lost "-200" brings its own sign.
    Say(chipsWon, "");
    AudioManager* audio = AudioManager::getInstance();
    const std::string score = std::to_string(myWins) + "-" + std::to_string(opponentWins);
    engine::Color colour;
    int outcome = engine::StandIn::kDrawn;
    deactivateAll();
    // The draw text is tested first, so a result that carries one is a draw whatever the winner id
    // says. Without it, a winner id that is not the current user's counts as a loss.
    if (!info.draw.empty()) {
        Show(drawObj, true);
        if (audio != nullptr)
            audio->playDrawAudio();
        colour = grayColor;
    } else if (IsCurrentUser(info.m_winnerPlayerId)) {
        Show(winnerObj, true);
        if (audio != nullptr)
            audio->playWinAudio();
        Say(chipsWon, "+");
        colour = blueColor;
        outcome = engine::StandIn::kWon;
    } else {
        Show(LoserObj, true);
        if (audio != nullptr)
            audio->playLooseAudio();
        colour = redColor;
        outcome = engine::StandIn::kLost;
    }
    // Without a picture of its own, the glow shows the outcome's emblem, in
    // the outcome's colour.
    if (auto* glow = outerGlow.Get())
        glow->standIn = engine::StandIn::Emblem(outcome);
    Say(finalScore, score);
    if (auto* label = finalScore.Get())
        label->color = colour;
    // Either glow may be absent from the scene; the one that exists still gets the outcome's
    // colour.
    for (auto* glow : {bottomGlow.Get(), outerGlow.Get()}) {
        if (glow != nullptr)
            glow->color = colour;
    }
    // The score panel stays on top while the rest of the HUD goes.
    engine::GameObject* hudParent = Object().Parent();
    // It moves one level up, out of hudParent, which is deactivated at the end of this method.
    // Left inside, the panel would disappear with it. As last sibling it comes after the other
    // children of its new parent.
    if (auto* panel = scorePanelTween.Get(); panel != nullptr && hudParent != nullptr) {
        panel->Object().SetParent(hudParent->Parent(), true);
        panel->Object().SetAsLastSibling();
    }
    setResultCardInfo(info);
    setScoreText();
    // Without an amount this whole block is skipped, and the chest, the label's colour and its
    // position stay as they were.
    if (!info.m_winAmount.empty()) {
        auto* amountLabel = chipsWon.Get();
        if (amountLabel != nullptr)
            amountLabel->text += info.m_winAmount;
        // Text that is not a number counts as 0. It is still shown as received, in the win colour,
        // but brings neither chest nor particles, since both need an amount above 0.
        const std::int64_t amount = ParseInt64(info.m_winAmount).value_or(0);
        if (amountLabel != nullptr)
            amountLabel->color = amount < 0 ? lossAmountColor : winAmountColor;
        // Horizontal place of the label's parent: -30 when no chest is shown, 30 when one is. It
        // becomes 30 even if the scene has no chest image, because only the result data decides.
        float x = -30;
        if (amount > 0 && info.m_winChestDetails) {
            if (auto* chest = chestImage.Get()) {
                chest->Object().SetActive(true);
                SetPicture(chest,
                           Util::getchestBoxImg(
                               static_cast<int>(info.m_winChestDetails->GetChestType()), ""));
            }
            x = 30;
        } else if (auto* chest = chestImage.Get()) {
            chest->Object().SetActive(false);
        }
        if (amountLabel != nullptr && amountLabel->Object().Parent() != nullptr)
            amountLabel->Object().Parent()->GetTransform().localPosition.x = x;
        if (amount > 0) {
            // The effect sits in the first child of the particle object, so that child is what
            // gets switched on.
            if (auto* particle = winPartical.Get(); particle != nullptr && particle->Child(0))
                particle->Child(0)->SetActive(true);
        }
    }
    CurrentUser* user = User();
    // The arena name is expected to hold a number. A missing user or other text gives 0, and
    // setArenaImage then settles which picture that means.
    setArenaImage(user != nullptr ? ParseInt32(user->ArenaName()).value_or(0) : 0);
    if (hudParent != nullptr)
        hudParent->SetActive(false);
}

// Shows the arena's picture. An id without a texture falls back to the first arena's, and if that
// cannot be found either, the image keeps its current sprite.
void GamePlayUIScreen::setArenaImage(std::int32_t arenaId) {
    auto texture = Util::getArenaTexture(std::to_string(arenaId));
    if (!texture)
        texture = GetEngine().GetResources().GetTexture("Arena/1");
    auto* image = arenaImg.Get();
    if (image == nullptr || !texture)
        return;
    // The sprite covers the full texture, with its pivot in the middle.
    image->sprite = engine::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f});
}

// Fills the table of hands played from three sources: the player's own usage list gives the hand
// names and counts, the opponent's list gives the counts beside them, and the default characters
// supply the picture for each hand.
void GamePlayUIScreen::setResultCardInfo(const ZolviGameResultStruct& info) {
    std::vector<int> defaults;
    CharacterUIManager* catalogue = CharacterUIManager::Find();
    if (catalogue != nullptr) {
        std::stringstream list(catalogue->getDefalutCharacterString());
        // Splits the comma-separated ids. A piece that is not a number is kept as 0 instead of
        // being dropped, so "3,7,x" gives 3, 7 and 0.
        for (std::string piece; std::getline(list, piece, ',');)
            defaults.push_back(ParseInt32(piece).value_or(0));
    }
    const ZolviGamePlayerStruct* mine = nullptr;
    const ZolviGamePlayerStruct* theirs = nullptr;
    // An entry that is not the current user's is taken as the opponent's; if there were several,
    // the last one would stay. Both pointers refer into info and are valid only as long as it is.
    for (const auto& entry : info.m_players)
        (IsCurrentUser(entry.m_playerId) ? mine : theirs) = &entry;
    auto* rows = resultCardInfoParent.Get();
    // Without the own entry there is nothing to compare: the table stays
    // as the scene made it.
    if (mine == nullptr || rows == nullptr)
        return;
    const auto& own = mine->cardUsedInfo;
    // Rows are matched by position, so both usage lists must name the hands in the same order.
    // With 5 own entries and 6 rows in the scene, the sixth row is hidden. Without an opponent
    // entry, every row is.
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
        auto* object = rows->Child(i);
        auto* row = object->GetComponent<ResultCardPlayedScript>();
        const bool filled = theirs != nullptr && i < own.size() && row != nullptr;
        object->SetActive(filled);
        if (!filled)
            continue;
        Say(row->hand_Name, std::string(HandTextOfName(own[i].hand_Name)));
        Say(row->usedCount_my, std::to_string(own[i].usedCount));
        // A shorter opponent list counts as none used.
        Say(row->usedCount_opp,
            std::to_string(i < theirs->cardUsedInfo.size() ? theirs->cardUsedInfo[i].usedCount
                                                           : 0));
        if (catalogue == nullptr)
            continue;
        auto* picture = row->selectedChar.Get();
        if (picture == nullptr)
            continue;
        bool found = false;
        for (int id : defaults) {
            // Characters are matched to the row through the name of the hand they are bound to.
            // The search does not stop at the first hit, so if two defaults share a hand, the
            // later id in the list provides the picture.
            if (own[i].hand_Name != HandTypeName(catalogue->GetCombName(id)))
                continue;
            found = true;
            // Without a picture that shows him, the character's figure
            // stands in.
            SetPicture(picture, Telling(catalogue->GetCharacterImage(id)));
            picture->standIn = engine::StandIn::Of(engine::StandIn::Kind::Unit,
                                                   catalogue->GetCharacterName(id), id);
        }
        // A hand without a character of the player's shows none.
        picture->Object().SetActive(found);
    }
}

// The text is kept in resultText as well as shown, and the scores are refreshed at the same time.
void GamePlayUIScreen::setResultText(const std::string& text) {
    resultText = text;
    Say(ResultText, text);
    setScoreText();
}

// Takes away the offer of another game: rematch and chat buttons go, and the home button moves to
// x 0 of its parent, whether or not the rematch button was showing.
void GamePlayUIScreen::updateRematchBtn() {
    if (auto* rematch = rematchBtn.Get(); rematch != nullptr && rematch->ActiveSelf())
        rematch->SetActive(false);
    Show(chatButton, false);
    if (auto* home = homeBtn.Get())
        home->GetTransform().localPosition.x = 0;
}

void GamePlayUIScreen::OnRematchReceived() {
    Show(wantoToPlayAgainObj, true);
    Show(wantsToPlayAgainArrow, true);
}

void GamePlayUIScreen::HideRematchReveiced() {
    Show(wantoToPlayAgainObj, false);
    Show(wantsToPlayAgainArrow, false);
}

// The opponent's picture is put aside and the play-again message sent while the current table is
// still in place; reloadGame comes last for that reason.
void GamePlayUIScreen::onRematchClicked() {
    Track([](Analytics& a) { a.LogWinnerRematchClicked(); });
    rematchImage = opponentPlayerSprite;
    if (auto model = Model())
        model->SendPlayAgain();
    if (GameManager* manager = Manager())
        manager->reloadGame();
}

void GamePlayUIScreen::OnMenuClicked() {
    Track([](Analytics& a) { a.LogWinnerMainmenuClicked(); });
    auto* view = ViewController();
    // With no view controller there is no table to leave through, so the shell is asked to switch
    // to the main scene directly.
    if (view == nullptr) {
        ScreenShell().checkIfSwitchToMainScene(true, true);
        return;
    }
    view->onBackToLobbyPressed();
    ScreenShell().hideRematchNotification();
}

void GamePlayUIScreen::leaveTableClicked() {
    ScreenShell().showExitDialog();
}

void GamePlayUIScreen::onSliderValueChanged(float value) {
    if (auto* manager = GameManager::Instance())
        manager->changeScaleOfCharacterForTesting(value);
}

// Shows the indicator for a spell that is about to take effect. The sprite argument is a
// definition name, not a file name; it is looked up among the characters of the side that cast the
// spell. If no definition matches, the indicator is still activated, with a null picture.
void GamePlayUIScreen::spellActivateUI(const std::string& sprite, std::int32_t spawnTime,
                                       std::int64_t deployTime, std::int32_t laneId,
                                       const std::string& cardId, bool isMe) {
    auto* indicators = spellActivateParentScript.Get();
    if (indicators == nullptr)
        return;
    // The camera angle is handed on to the indicator; 0 applies when there is no view or no game
    // yet.
    std::int32_t angle = 0;
    if (auto* view = ViewController(); view != nullptr && view->game())
        angle = view->game()->cameraAngle;
    // The controller names the spell by its definition's name.
    std::shared_ptr<engine::Sprite> picture;
    if (GameManager* manager = Manager()) {
        const BattleSide& side = isMe ? manager->battle().me() : manager->battle().opponent();
        for (const playerInfo& def : side.allAvailableCharacterList) {
            if (def.characterName == sprite) {
                picture = FaceSprite(def.elementId, def.characterName);
                break;
            }
        }
    }
    indicators->activateSpell(picture, spawnTime, laneId, deployTime, cardId, isMe, angle);
}

// The card id given to spellActivateUI is the key by which the indicator is addressed later, here
// and in updateDeployTimer.
void GamePlayUIScreen::spellDestroyed(const std::string& cardId) {
    if (auto* indicators = spellActivateParentScript.Get())
        indicators->spellDestroyed(cardId);
}

void GamePlayUIScreen::updateDeployTimer(float fraction, const std::string& cardId) {
    if (auto* indicators = spellActivateParentScript.Get())
        indicators->updateDeployTimer(fraction, cardId);
}

}  // namespace mavrel

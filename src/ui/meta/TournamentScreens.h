/*
 * Declares the components behind a tournament panel: a scrolling list, the tiles in it, and a
 * progress screen for the tournament being played. The builder functions create the object trees,
 * fill the public Refs and bind button taps to the click handlers. The handlers and the value
 * setters therefore work on widgets that were wired up beforehand. Tiles and the progress screen
 * share tournament data through shared_ptr.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "protocol/meta/PrizeStruct.h"
#include "protocol/meta/TournamentStateEnum.h"
#include "records/EChestType.h"
#include "ui/meta/MetaWidgets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class Label;
class Slider;
class TweenPosition;
}  // namespace mavrel::engine

namespace mavrel {

class PrizeInfoScript;
class TournamentInfo;
class TournamentRule;
class TournamentStruct;
struct OpenChestTaskData;

// The list of tournaments: one tile per tournament whose end has not
// passed, in the server's order.
class TournamentParentScreen : public engine::Component {
public:
    static constexpr float kGap = 20;

    // Makes one tile under the content (the tile template).
    std::function<TournamentInfo&(engine::GameObject& content)> TournamentTemplate;
    // The scroll view's content object, not the view itself; tiles become its children. A new tile
    // is named from the child count plus one, so with two children present the next is
    // "Tournament3".
    engine::Ref<engine::GameObject> scrollRect;
    engine::Ref<engine::GameObject> noTournamentAvaialble;
    engine::Ref<TournamentRule> rulesObj;
    std::shared_ptr<TournamentStruct> InProgressTournamentInfo;
    bool IsStartCalled = false;

    void Initialize();
    void OnInfoClicked();
    void DeactivateAllObj();
    void ClearAllContent();
    // The pointers are borrowed: each tile belongs to its object under the content.
    std::vector<TournamentInfo*> Tiles() const;

protected:
    // Each enable runs Initialize again, so it has to tolerate repeated calls.
    void OnEnable() override { Initialize(); }
    void OnStart() override;
    void OnDisable() override { DeactivateAllObj(); }
};

// One tournament of the list: its prizes, fee and times, and the button that
// fits its state (join, enter, or the lock below arena 2).
class TournamentInfo : public engine::Component {
public:
    static constexpr const char* kOneAtATime = "You can join one tournament at a time.";

    std::shared_ptr<TournamentStruct> m_info;
    std::string tournamentId;
    std::string tournamentName;
    std::int64_t join_fee = 0;
    TournamentStateEnum m_state = TournamentStateEnum::CLOSED;
    bool isGreyScaled = false;
    int minCardCount = 0;
    int maxCardCount = 0;
    EChestType minChestType = EChestType::eChestTypeNone;
    EChestType maxChestType = EChestType::eChestTypeNone;

    engine::Ref<engine::Label> tournamentNameText;
    // Built as a child of the chest picture, so it moves and hides with that chest.
    engine::Ref<engine::Label> maxCardCountText;
    engine::Ref<engine::Label> minCardCountText;
    engine::Ref<engine::Label> joinFeeText;
    engine::Ref<engine::Label> startTime;
    engine::Ref<engine::Label> endTimeText;
    engine::Ref<engine::Label> notificationText;
    engine::Ref<engine::Image> maxChestImage;
    engine::Ref<engine::Image> minChestImage;
    // The join, enter and lock buttons are built at the same place and size, so only one should
    // show at a time; join is the one built visible.
    engine::Ref<engine::GameObject> joinBtn;
    engine::Ref<engine::GameObject> enterBtn;
    engine::Ref<engine::GameObject> lockBtn;
    engine::Ref<PrizeInfoScript> maxPrizeInfo;
    engine::Ref<PrizeInfoScript> minPrizeInfo;
    // Sits on the notification label's own object. Both start switched off, so a notice needs the
    // object active and the tween enabled; its end calls OnNotificationTweenFinished.
    engine::Ref<engine::TweenPosition> notificationTween;
    bool IsStartCalled = false;

    void Initialize(std::shared_ptr<TournamentStruct> info, bool isGrayScale);
    void SetValueToUI();
    void OnJoinTournamentClicked();
    void OnEnterTournamentClicked();
    void OnTopPrizeClicked();
    void OnMinPrizeClicked();
    // Reached from the lock button, and from the join button while IsGrey() is true.
    void OnGreyScaleClicked();
    void OnNotificationTweenFinished();
    void TournamentUpdateReceived(const std::string& id);
    // Whether the tile shows grey.
    bool IsGrey() const { return grey_; }

protected:
    void OnStart() override;
    void OnFixedStep() override;

private:
    void SetGrey(bool grey);

    // Decides what a tap on join does, through IsGrey(); isGreyScaled is a separate field that the
    // tap doesn't read.
    bool grey_ = false;
};

// The progress of the tournament the player is in: wins, losses, the
// current prize, and the battle or claim button.
class TournamentEnterScreen : public engine::Component {
public:
    std::shared_ptr<TournamentStruct> m_info;
    std::shared_ptr<TournamentStruct> prev_info;
    std::optional<PrizeStruct> prev_Price;
    engine::Ref<engine::Label> tournamentNameText;
    // Starts at "0" and carries a disabled half-second TweenValue on its object, as commonCardText
    // does.
    engine::Ref<engine::Label> winText;
    engine::Ref<engine::Label> commonCardText;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Label> endTimeText;
    engine::Ref<engine::Image> chestImage;
    // Holds three marks, built hidden, from left to right: index 0 sits at x -150, index 1 at 0
    // and index 2 at 150. An index taken from a loss count must stay below 3.
    std::vector<engine::Ref<engine::GameObject>> crossArray;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> battleButton;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<PrizeInfoScript> prizeInfo;
    bool isStartCalled = false;

    void Initialize(std::shared_ptr<TournamentStruct> info);
    void setValueToUI();
    void OnBattleClicked();
    void OnClaimClicked();
    void OnCardInfoClicked();
    void TournamentUpdateReceived(const std::string& id);
    void openChestInfo(const OpenChestTaskData& result);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisable() override;

private:
    // The battle and claim buttons occupy the same spot, so showing one has to go with hiding the
    // other.
    void ShowClaim(bool claim);

    meta::Subscription updated_;
    meta::Subscription chestOpened_;
};

}  // namespace mavrel

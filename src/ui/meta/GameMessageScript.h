#pragma once

#include "device/Clock.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "records/GetGameMessageStruct.h"
#include "ui/meta/ControllerSubscriptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class GameMessageScript;

// One message row: heading, text, date, an optional picture and an optional
// action button whose link runs as a deep link. Rows newer than the last
// message the player has seen are tinted.
class GameMsgContent : public engine::Component {
public:
    static constexpr engine::Color kUnseen{1, 0.92f, 0.016f, 1};

    engine::Ref<engine::Label> headingText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> dateText;
    engine::Ref<engine::Image> msgImg;
    engine::Ref<engine::GameObject> MsgBtn;
    engine::Ref<engine::Label> MsgBtnText;
    engine::Ref<engine::Image> background;
    GameMessageScript* parentObj = nullptr;
    std::string url;
    std::string imgUrl;
    GameMgsType msgType = GameMgsType::SMALL_MSG;
    std::int32_t contentId = 0;

    // `sent` is when the reply that carried the message arrived.
    void updateMsg(const GetGameMsg& message, Clock::WallTime sent);
    void setMszImage();
    void setColour();
    void OnUrlButtonClicked();
    void SetData() {}
    void updateButton(const std::string&) {}

    // The local date of the time moved by that many days, "MM/dd/yyyy".
    static std::string DateText(Clock::WallTime sent, double days);
};

// The game-message popup: an optional banner over one row per message of the
// controller's last game-message reply. Closing marks every message seen.
class GameMessageScript : public engine::Component {
public:
    static constexpr float kBigMessageScale = 1.7f;

    engine::Ref<engine::GameObject> bannerGo;
    engine::Ref<engine::Image> bannerImage;
    engine::Ref<engine::GameObject> viewPort;
    engine::Ref<engine::GameObject> ScrollPanel;
    std::string gameMsgItem;
    engine::Ref<engine::GameObject> noMsgtext;

    std::vector<GetGameMsg> msgData;
    std::vector<engine::Ref<GameMsgContent>> gameMsgContent;
    GetGameMessageStruct gamemszData;
    bool isStartCalled = false;
    bool isBannerActive = false;
    std::shared_ptr<engine::Sprite> bannerSprite;
    // How far below the top the list starts while a banner shows.
    float viewPortTop = 0;

    void Initialize();
    void InitializeMsgPanel() { setBannerData(gamemszData); }
    void setBannerData(const GetGameMessageStruct& data);
    void SetGameMsgPanel();
    void OnCrossButtonClicked();
    void onBannerClick();
    void resetImage(std::int32_t position);
    void resetAll();
    void loadandApplytexture(const std::string& imageUrl);
    void applyBannerTexture();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBanner(const std::vector<std::uint8_t>& bytes);
    void setMsgHeight(GameMgsType type, engine::GameObject& row) const;

    ControllerSubscriptions subscriptions_;
};

}  // namespace mavrel

/*
 * Shows the game messages as a scrolling list under an optional banner. OnStart, and each later
 * OnEnable, run Initialize and then SetGameMsgPanel: the first drops the old rows, takes the
 * controller's current reply and starts the banner, the second builds and places the rows.
 * Pictures may come later, a row's through the download event and the banner's through the fetch
 * callback. Hiding the panel marks the messages as seen.
 */
#include "ui/meta/GameMessageScript.h"

#include "app/PictureCache.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/media/ImageHelper.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "platform/DeepLink.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace mavrel {

namespace {

std::filesystem::path BannerFile() {
    return DataFolder::Path() / "GameMsgBanner.png";
}

// Holds the address the stored banner picture came from, which tells whether that picture still
// fits the current reply.
std::filesystem::path BannerSourceFile() {
    return DataFolder::Path() / "GameMsgBanner.txt";
}

void RunLink(const std::string& link) {
    if (auto* deepLink = DeepLink::Instance())
        deepLink->PerformDeepLinkOnUrl(link);
}

}  // namespace

// The days may be a fraction, so 1.5 moves the date by 36 hours, and a negative value moves it
// back. The result is month/day/year in the device's local time; tm_mon counts from 0 and tm_year
// from 1900, hence the additions.
std::string GameMsgContent::DateText(Clock::WallTime sent, double days) {
    const auto shifted = sent + std::chrono::duration_cast<Clock::WallTime::duration>(
                                    std::chrono::duration<double, std::ratio<86400>>(days));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(shifted);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900);
    return text;
}

void GameMsgContent::updateMsg(const GetGameMsg& message, Clock::WallTime sent) {
    meta::SetText(headingText, message.header);
    meta::SetText(descriptionText, message.message);
    // Must be set before setMszImage and setColour run: one finds the picture file by this id, the
    // other compares it with the last seen id.
    contentId = message.id;
    meta::SetText(dateText, DateText(sent, message.noOfDay));
    if (message.actionBtntext.empty()) {
        meta::Show(MsgBtn, false);
    } else {
        meta::SetText(MsgBtnText, message.actionBtntext);
        meta::Show(MsgBtn, true);
    }
    url = message.actionBtnUrl;
    imgUrl = message.imageUrl;
    msgType = message.GetMsgType();
    if (imgUrl.empty()) {
        if (auto* image = msgImg.Get())
            image->Object().SetActive(false);
        return;
    }
    if (msgType != GameMgsType::OTHER_MSG)
        setMszImage();
}

// Reads the picture from the local cache and does not download. If the file is not there yet the
// row stays as it is, and resetImage calls this again when the download event comes.
void GameMsgContent::setMszImage() {
    const auto file = PictureCache::File(AppData::MESSAGE_DIRECTORY(), std::to_string(contentId));
    const auto bytes = PictureCache::Read(file);
    if (!bytes)
        return;
    if (meta::ShowPicture(msgImg, *bytes))
        msgImg->Object().SetActive(true);
}

// A message counts as unseen while its id is above the stored one: with 12 stored, 13 gets the
// unseen colour and 12 is white.
void GameMsgContent::setColour() {
    if (auto* image = background.Get())
        image->color =
            AppSettings::Instance().seenMsgId() < contentId ? kUnseen : engine::Color::White();
}

void GameMsgContent::OnUrlButtonClicked() {
    if (parentObj != nullptr)
        parentObj->OnCrossButtonClicked();
    RunLink(url);
}

void GameMessageScript::OnStart() {
    // Set before Initialize, since a banner already on disk is applied during that call and
    // applyBannerTexture does nothing until this flag is set.
    isStartCalled = true;
    Initialize();
    SetGameMsgPanel();
}

void GameMessageScript::OnEnable() {
    // Cleared first, so enabling twice does not leave two handlers for one event.
    subscriptions_.Clear();
    if (auto* app = MainApp::m_mainApp)
        subscriptions_.Add(app->OnMsgImageDownload, [this](std::int32_t p) { resetImage(p); });
    if (!isStartCalled)
        return;
    // Each showing rebuilds the rows from the controller's current reply, so
    // a reply that came since the first showing is what the player sees.
    Initialize();
    SetGameMsgPanel();
}

void GameMessageScript::OnDisable() {
    resetAll();
    subscriptions_.Clear();
    OnCrossButtonClicked();
}

// Without a controller the data is an empty reply, so no row of an earlier one remains.
void GameMessageScript::Initialize() {
    msgData.clear();
    gameMsgContent.clear();
    meta::DestroyChildren(ScrollPanel);
    auto* app = MainApp::m_mainApp;
    gamemszData = app != nullptr ? app->GameMessages() : GetGameMessageStruct();
    setBannerData(gamemszData);
}

void GameMessageScript::setBannerData(const GetGameMessageStruct& data) {
    if (data.bannerImageUrl.empty())
        return;
    // Set before the picture has arrived, so that SetGameMsgPanel, which runs next, does not show
    // the "no messages" text for a reply that has just a banner.
    isBannerActive = true;
    loadandApplytexture(data.bannerImageUrl);
}

void GameMessageScript::SetGameMsgPanel() {
    msgData = gamemszData.getGameMsz;
    auto* panel = ScrollPanel.Get();
    if (msgData.empty() && !isBannerActive) {
        meta::Show(noMsgtext, true);
        return;
    }
    meta::Show(noMsgtext, false);
    if (panel == nullptr)
        return;
    panel->GetTransform().rectSize.y = 0;
    auto* app = MainApp::m_mainApp;
    const Clock::WallTime sent = app != nullptr ? app->GameMessagesReceivedAt() : Clock::WallTime();
    float sum = 0;
    std::vector<engine::GameObject*> rows;
    for (const auto& message : msgData) {
        auto* row = GetEngine().Instantiate(gameMsgItem, panel);
        // Rows built so far are still placed when one cannot be created.
        if (row == nullptr)
            break;
        auto* content = row->GetComponent<GameMsgContent>();
        row->GetTransform().localScale = engine::Vector3::One();
        // The row gets its final height before it is added to the sum below.
        setMsgHeight(message.GetMsgType(), *row);
        rows.push_back(row);
        row->SetActive(true);
        if (content != nullptr) {
            content->parentObj = this;
            gameMsgContent.emplace_back(content);
            content->updateMsg(message, sent);
            content->setColour();
        }
        sum += row->GetTransform().rectSize.y + 10;
    }
    panel->GetTransform().rectSize.y = sum;
    panel->GetTransform().localPosition = {};
    // The rows run down from the panel's top, ten apart; a position counts
    // from the panel's centre, known once every row has its height.
    float top = 0;
    for (auto* row : rows) {
        auto& t = row->GetTransform();
        // For rows 100 and 200 high the sum is 320: the first is centred at 160 - 50 = 110, the
        // second at 160 - 110 - 100 = -50, which leaves ten free between them and ten at the
        // bottom.
        t.localPosition = {0, sum / 2 - top - t.rectSize.y / 2, 0};
        top += t.rectSize.y + 10;
    }
}

// A big message is scaled from the height the row has now, so this must run once for each new row;
// a second call would scale it again. Types other than big and small keep the size of their
// template.
void GameMessageScript::setMsgHeight(GameMgsType type, engine::GameObject& row) const {
    const float width = ScrollPanel ? ScrollPanel->GetTransform().rectSize.x : 0;
    auto& size = row.GetTransform().rectSize;
    if (type == GameMgsType::BIG_MSG)
        size = {width, size.y * kBigMessageScale};
    else if (type == GameMgsType::SMALL_MSG)
        size = {width, size.y};
}

void GameMessageScript::OnCrossButtonClicked() {
    if (auto* shell = MainApplication::mApp)
        shell->resetGameMsgBtn();
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void GameMessageScript::onBannerClick() {
    RunLink(gamemszData.bannerActionUrl);
    OnCrossButtonClicked();
}

// The position counts the panel's children, which stand in message order. A negative one is turned
// away before the cast to an unsigned type would make it a huge index.
void GameMessageScript::resetImage(std::int32_t position) {
    auto* panel = ScrollPanel.Get();
    if (panel == nullptr || position < 0)
        return;
    auto* row = panel->Child(static_cast<std::size_t>(position));
    if (auto* content = row != nullptr ? row->GetComponent<GameMsgContent>() : nullptr)
        content->setMszImage();
}

// The last message id is stored before setColour reads it back, so the rows lose their unseen
// colour. With no live row nothing is stored.
void GameMessageScript::resetAll() {
    auto* app = MainApp::m_mainApp;
    for (auto& ref : gameMsgContent) {
        auto* content = ref.Get();
        if (content == nullptr)
            continue;
        if (app != nullptr)
            AppSettings::Instance().SetSeenMsgId(app->LastMessageId());
        content->setColour();
    }
}

void GameMessageScript::loadandApplytexture(const std::string& imageUrl) {
    std::string source;
    try {
        // The address is read only when the picture exists. If reading fails it counts as empty,
        // which leads to a new download.
        if (PictureCache::Exists(BannerFile()))
            source = files::ReadAll(BannerSourceFile());
    } catch (const std::exception&) {
        source.clear();
    }
    if (!source.empty() && source == imageUrl) {
        if (const auto bytes = PictureCache::Read(BannerFile()))
            ShowBanner(*bytes);
        return;
    }
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    app->Pictures().Fetch(
        *this, imageUrl, [this, imageUrl](std::optional<PictureCache::Bytes> bytes) {
            if (!bytes)
                return;
            // The address is saved only after the picture was written. When either write fails,
            // the downloaded banner is still shown this time.
            if (PictureCache::Write(BannerFile(), *bytes)) {
                try {
                    files::WriteAllAtomic(BannerSourceFile(), imageUrl);
                } catch (const std::exception& e) {
                    Log::Errorf("game messages: the banner's address was not saved: {}", e.what());
                }
            }
            ShowBanner(*bytes);
        });
}

void GameMessageScript::ShowBanner(const std::vector<std::uint8_t>& bytes) {
    auto sprite = ImageHelper::getSpriteFromByteArray(bytes);
    // Bytes that give no sprite leave the earlier banner in place.
    if (!sprite)
        return;
    bannerSprite = std::move(sprite);
    applyBannerTexture();
}

void GameMessageScript::applyBannerTexture() {
    auto* banner = bannerGo.Get();
    if (!isStartCalled || !bannerSprite || banner == nullptr)
        return;
    meta::SetSprite(bannerImage, bannerSprite);
    banner->SetActive(true);
    // The list keeps its bottom and starts under the banner, so neither
    // covers the other.
    auto* view = viewPort.Get();
    if (view == nullptr)
        return;
    const auto& placed = banner->GetTransform();
    auto& t = view->GetTransform();
    const float bottom = t.localPosition.y - t.rectSize.y / 2;
    // With a list 800 high centred on 0 and a banner 200 high centred on 350, the top drops from
    // 400 to 350 - 100 - 10 = 240. The list is then 640 high and centred on -80. Running this
    // again with the same banner changes nothing, because the minimum picks the top it already
    // has.
    const float top = std::min(t.localPosition.y + t.rectSize.y / 2,
                               placed.localPosition.y - placed.rectSize.y / 2 - 10);
    // Adds up how far the top edge has been lowered, 160 in that example; it must be worked out
    // before the height and position change.
    viewPortTop += t.localPosition.y + t.rectSize.y / 2 - top;
    t.rectSize.y = top - bottom;
    t.localPosition.y = (top + bottom) / 2;
    if (auto* scroll = view->GetComponent<engine::ScrollView>())
        scroll->viewportSize.y = t.rectSize.y;
}

}  // namespace mavrel

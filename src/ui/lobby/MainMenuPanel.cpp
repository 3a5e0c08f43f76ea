#include "ui/lobby/MainMenuPanel.h"

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/shell/MainApplication.h"
#include "core/platform/DeviceHelper.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "platform/installtracker/Helper.h"
#include "ui/lobby/LegacyPanelSupport.h"
#include "ui/lobby/LobbyButtonDownloads.h"
#include "ui/meta/InAppUIScript.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace mavrel {

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetLabel(engine::GameObject* object, const std::optional<std::string>& text) {
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    if (label != nullptr)
        label->text = Upper(text.value_or(""));
}

}  // namespace

void MainMenuPanel::OnEnable() {
    if (auto* controller = MainApp::m_mainApp; controller != nullptr) {
        if (!controller->ButtonOrder().empty())
            DownLoadImage(controller->ButtonOrder());
    }
    mainApplication = ShellOnGameController();
}

void MainMenuPanel::DownLoadImage(const std::vector<ZolviGameButtonsOrderStruct>& list) {
    btnOrder = list;
    auto* downloads = Seam<LobbyButtonDownloads>::Instance();
    if (downloads == nullptr)
        return;
    downloads->SetDownloadableBtnCnt(static_cast<int>(list.size()));
    const auto folder = DataFolder::Path();
    for (const auto& entry : list) {
        std::error_code ec;
        const bool stored =
            entry.zipName &&
            std::filesystem::exists(safe_name::Inside(folder, *entry.zipName + ".zip"), ec);
        if (!entry.imgUrl || entry.imgUrl->empty() || stored)
            downloads->SetDownloadableBtnCnt(downloads->DownloadableBtnCnt() - 1);
        else
            downloads->EnqueDownloadQueue(entry);
    }
}

void MainMenuPanel::PlaceButton(engine::GameObject* button, int index, const char* suffix) {
    if (button == nullptr)
        return;
    button->SetName(std::to_string(index) + suffix);
    button->SetSiblingIndex(index - 1);
}

void MainMenuPanel::UpdateOrder(
    const std::optional<std::vector<ZolviGameButtonsOrderStruct>>& list) {
    if (!list)
        return;
    auto entries = *list;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.buttonIndex < b.buttonIndex; });
    bool seenPublic = false;
    bool seenPrivate = false;
    bool seenPromotion = false;
    for (const auto& entry : entries) {
        switch (entry.buttonType) {
            case ButtonType::TOURNY:
                PlaceButton(tournamentTable.Get(), entry.buttonIndex, "_tourneyTable");
                break;
            case ButtonType::PUBLIC:
                PlaceButton(publicTable.Get(), entry.buttonIndex, "_publicTable");
                seenPublic = true;
                break;
            case ButtonType::PRIVATE:
                PlaceButton(privateTable.Get(), entry.buttonIndex, "_privateTable");
                seenPrivate = true;
                break;
            case ButtonType::PROMOTION:
                AddPromotion(entry);
                seenPromotion = true;
                break;
            default:
                break;
        }
    }
    if (auto* button = publicTable.Get(); button != nullptr && !seenPublic)
        button->SetActive(false);
    if (auto* button = privateTable.Get(); button != nullptr && !seenPrivate)
        button->SetActive(false);
    if (auto* button = promotionTable.Get(); button != nullptr && !seenPromotion)
        button->SetActive(false);
    reposition();
}

void MainMenuPanel::AddPromotion(const ZolviGameButtonsOrderStruct& entry) {
    const std::string name = std::to_string(entry.buttonIndex) + "_promotionTable";
    auto* holder = table.Get();
    if (holder == nullptr)
        return;
    if (auto* older = holder->FindChild(name); older != nullptr && !older->IsDestroyPending())
        GetEngine().Destroy(*older);
    urlDic[entry.buttonIndex] = GetModifiedURL(entry.claimUrl.value_or(""));
    auto* button = GetEngine().Instantiate(promotion, holder);
    if (button == nullptr)
        return;
    button->SetActive(true);
    PlaceButton(button, entry.buttonIndex, "_promotionTable");
    promotionTable = button;
    if (buttonCount <= 0)
        DressPromotion(*button, entry);
}

void MainMenuPanel::DressPromotion(engine::GameObject& button,
                                   const ZolviGameButtonsOrderStruct& entry) {
    // The archive's pictures sit in the folder named after it.
    const auto folder = safe_name::Inside(DataFolder::Path(), entry.zipName.value_or(""));
    auto apply = [&](engine::GameObject* target, const char* file) {
        std::error_code ec;
        const auto path = folder / file;
        if (target != nullptr && std::filesystem::is_regular_file(path, ec))
            loadAndApplytexture(*target, path.string());
    };
    apply(&button, "circle.png");
    apply(button.Child(0), "character.png");
    apply(button.Child(1), "blue_chips.png");
    apply(button.Child(2), "chips.png");
    apply(button.Child(3), "text_holder.png");
    auto* holder = button.Child(3);
    SetLabel(holder != nullptr ? holder->Child(0) : nullptr, entry.promotionName);
    auto* base = holder != nullptr ? holder->Child(1) : nullptr;
    apply(base, "text_holder_bace.png");
    SetLabel(base != nullptr ? base->Child(0) : nullptr, entry.promotionSubName);
}

std::string MainMenuPanel::GetModifiedURL(const std::string& url) {
    using installtracker::Helper;
    std::string out = url;
    ReplaceAll(out, "$DEVID$", Helper::UrlEncode(DeviceHelper::GetDeviceId()));
    // The address comes from the server; a token in it would go wherever
    // the server points.
    ReplaceAll(out, "$FBTOKEN$", "");
    if (out.find("$USERID$") != std::string::npos) {
        auto* controller = MainApp::m_mainApp;
        auto* user = controller != nullptr ? controller->GetCurrentUser() : nullptr;
        if (user != nullptr && user->FriendJid())
            ReplaceAll(out, "$USERID$", Helper::UrlEncode(user->FriendJid()->Node()));
    }
    return out;
}

void MainMenuPanel::loadAndApplytexture(engine::GameObject& object, const std::string& path) {
    StartRoutine(LoadTexture(&object, path), "loadAndApplytexture");
}

engine::Routine MainMenuPanel::LoadTexture(engine::Ref<engine::GameObject> object,
                                           std::string path) {
    co_await engine::NextFrame();
    if (auto texture = LoadPictureFile(path); texture != nullptr) {
        auto* target = object.Get();
        if (auto* widget = target != nullptr ? target->GetComponent<engine::RawImage>() : nullptr)
            widget->texture = std::move(texture);
    }
    GetEngine().GetResources().UnloadUnusedAssets();
}

engine::GameObject* MainMenuPanel::instantiatePanel(const std::string& resourceName) {
    return InstantiateUnderParentPanel(GetEngine(), resourceName);
}

void MainMenuPanel::OnUserProfileButtonClicked() {
    userProfilePanelObj = instantiatePanel("UserProfile");
}

void MainMenuPanel::OnChatButtonClicked() {
    chatPanelObj = instantiatePanel("ChatPanel");
}

void MainMenuPanel::OnLeaderBoardButtonClicked() {
    leaderBoardPanelObj = instantiatePanel("LeaderBoardPanel");
}

void MainMenuPanel::OnSettingButtonClicked() {
    settingPanelObj = instantiatePanel("SettingPanel");
}

void MainMenuPanel::SoundOptions() {
    settingPanelObj = instantiatePanel("SoundSettingPanel");
}

void MainMenuPanel::DalyBonus() {
    dalyBonusPanel = instantiatePanel("DailyBonus");
}

void MainMenuPanel::OnGetInvitableFriends() {
    getInvitableFriendsObj = instantiatePanel("InviteFriends");
}

void MainMenuPanel::OnInAppButtonClicked() {
    if (mainApplication != nullptr)
        mainApplication->showStore();
}

void MainMenuPanel::OnTapjoyConnect() {
    // The offer wall belongs to the store screen; without one there is
    // nothing to open.
    if (auto* store = GetEngine().FindComponent<InAppUIScript>(true)) {
        store->OnTapJoyBtnClick();
        return;
    }
    Log::Info("main menu panel: no offer wall to open");
}

void MainMenuPanel::hideAllPanels() {
    if (auto* panel = settingPanelObj.Get(); panel != nullptr && panel->ActiveSelf())
        panel->SetActive(false);
}

void MainMenuPanel::showPanel(engine::GameObject& panel) {
    hideAllPanels();
    panel.SetActive(true);
}

void MainMenuPanel::hideLoadingPanel() {
    if (auto* panel = loadingPanelObj.Get())
        panel->SetActive(false);
}

void MainMenuPanel::OnClickJoinPublicTable() {
    joinPublicTable("");
    if (mainApplication != nullptr)
        mainApplication->switchToMavrelScene();
}

void MainMenuPanel::joinPublicTable(const std::string& tableId) {
    if (auto* controller = MainApp::m_mainApp)
        controller->joinTable(tableId, false);
    if (mainApplication != nullptr)
        mainApplication->showLoadingPanel("Joining Table..");
}

void MainMenuPanel::joinMavrelTable() {
    auto& engine = GetEngine();
    if (auto* controller = engine.FindWithTag("GameController"))
        engine.KeepAlive(*controller);
    if (mainApplication != nullptr) {
        if (const auto& load = mainApplication->MavrelSceneLoadAsync())
            load->allowActivation = true;
    }
}

void MainMenuPanel::UpdatePlayerInformation() {
    auto* controller = MainApp::m_mainApp;
    if (controller == nullptr)
        return;
    const auto& levels = controller->TournamentInfoData().publicLevels;
    if (!levels)
        return;
    const auto found = levels->find(toJoinTableLevel);
    if (found == levels->end() || !found->second.enable)
        return;
    publicLevels = found->second;
    joinPublicTable("");
}

bool MainMenuPanel::IsOffline() const {
    auto* controller = MainApp::m_mainApp;
    return controller == nullptr || !controller->IsLoggedIn();
}

void MainMenuPanel::Desable() {
    RetireWholePanel(*this);
}

void MainMenuPanel::reposition() {
    StartRoutine(WaitFrames(), "reposition");
}

engine::Routine MainMenuPanel::WaitFrames() {
    for (int i = 0; i < 4; ++i)
        co_await engine::EndOfFrame();
}

void MainMenuPanel::UpdateVipEnableBtn() {
    StartRoutine(WaitVip(), "UpdateVipEnableBtn");
}

engine::Routine MainMenuPanel::WaitVip() {
    co_await engine::WaitSeconds(0.2);
}

}  // namespace mavrel

// The friend list, presence, avatars and vCards. Every avatar file comes
// from the picture cache's one path builder; a cached picture is used only
// while the server's picture text for it is the one it was fetched for.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/media/ImageHelper.h"
#include "core/platform/DeviceNetworkInformation.h"
#include "device/Config.h"
#include "device/HttpClient.h"
#include "device/Log.h"
#include "session/VCardManager.h"

namespace mavrel {

using C = CallbackMessages;
using Bytes = std::vector<std::uint8_t>;

namespace {

Friend::Avatar AvatarOf(const Bytes& bytes) {
    return std::make_shared<const Bytes>(bytes);
}

}  // namespace

std::string MainApp::AvatarPrefix() const {
    if (FbLogin == FB_LOGGED_IN)
        return "fb_";
    if (!AppSettings::Instance().GoogleAccountId().empty())
        return "go_";
    return "guest_";
}

std::filesystem::path MainApp::AvatarFile(const std::string& address, bool ownFile) const {
    return PictureCache::File(AppData::AVATAR_DIRECTORY(),
                              (ownFile ? AvatarPrefix() : std::string()) + address);
}

bool MainApp::CanPost() const {
    return m_jabber && m_jabber->HasNetworkThread();
}

void MainApp::VcardFromTable(const std::string& FBId, const std::string& Url) {
    Enqueue(C::MSG_FRIEND_VCARD, FBId, std::string(), AvatarFile(FBId, false).string(),
            std::optional<Bytes>(), Url);
}

std::optional<Bytes> MainApp::GetPlayerVCard(const std::string& id) {
    return PictureCache::Read(AvatarFile(id, false));
}

bool MainApp::isPicNeededDownload(const std::string& fbID, const std::string& hashNew) {
    if (hashNew.empty())
        return true;
    const bool own = isCurrentUser(fbID) || (m_currentUser && m_currentUser->FriendJid() &&
                                             m_currentUser->FriendJid()->Str() == fbID);
    const std::string key = (own ? AvatarPrefix() : std::string()) + fbID;
    const auto file = AvatarFile(fbID, own);
    return !(PictureCache::IsCurrent(file, key, hashNew) && PictureCache::Read(file));
}

void MainApp::HandleFriendList(const CallbackValues& v) {
    const auto& list = v.At<std::vector<FriendInfo>>(1);
    const bool ended = v.At<bool>(2);
    const std::string currentId = m_currentUser ? m_currentUser->FriendId() : std::string();
    for (const FriendInfo& entry : list) {
        if (entry.fbId_.empty())
            continue;
        const bool own = m_currentUser && entry.fbId_ == currentId;
        if (own) {
            m_currentUser->SetJid(entry.jabberId_);
            m_currentUser->SetGender(entry.Gender);
            m_currentUser->SetFriendName(entry.name_);
            m_currentUser->setStatus(entry.Status);
            m_currentUser->Hash = entry.vcardhash_;
            m_currentUser->ImageUrl = entry.vcardhash_;
        } else if (auto known = m_friendStore.GetFriend(entry.fbId_)) {
            known->SetFriendName(entry.name_);
            known->SetGender(entry.Gender);
            if (!entry.facebookId_.empty())
                known->FacebookId = entry.facebookId_;
            known->SetJid(entry.jabberId_);
            HandleFriendPresence(entry);
            known->Hash = entry.vcardhash_;
        } else {
            auto added =
                std::make_shared<Friend>(entry.Gender, entry.name_, entry.fbId_, entry.jabberId_);
            if (!entry.facebookId_.empty())
                added->FacebookId = entry.facebookId_;
            m_friendStore.AddFriend(added);
            added->setStatus(entry.Status);
            added->Hash = entry.vcardhash_;
        }
        ShowFriendPicture(entry, own);
    }
    if (ended)
        OnFriendListRetrieved.Raise();
}

void MainApp::ShowFriendPicture(const FriendInfo& entry, bool own) {
    const std::string& address = entry.jabberId_;
    const std::string& hash = entry.vcardhash_;
    if (address.empty())
        return;
    if (!isPicNeededDownload(address, hash)) {
        if (auto bytes = PictureCache::Read(AvatarFile(address, own))) {
            if (own)
                m_currentUser->SetAvatarImage(AvatarOf(*bytes));
            else if (auto known = m_friendStore.GetFriend(entry.fbId_))
                known->SetAvatarImage(AvatarOf(*bytes));
        }
        return;
    }
    if (PictureCache::IsWebAddress(hash)) {
        // Fetched beside the vCard queue: its end must not release the
        // queue's own outstanding fetch.
        downloadFacebookPicFromURL(hash, Jid(address), AvatarFile(address, own).string(), hash,
                                   true, false);
        return;
    }
    // An empty or changed picture hash: the server's vCard holds the picture.
    VCardManager::GetVCard(address, hash, Jid(address).Domain(), own);
}

void MainApp::HandleFriendPresence(const FriendInfo& info) {
    if (auto known = m_friendStore.GetFriend(info.fbId_)) {
        if (known->setStatus(info.Status)) {
            if (auto* shell = Seam<Shell>::Instance())
                shell->showNotification(
                    info.name_ + " is " + (info.Status.empty() ? "offline" : info.Status), true,
                    NotificationType::GENERAL);
        }
        m_friendStore.SortFriendList();
    }
    OnFriendPresence.Raise(info);
}

void MainApp::OnGetVCard(const VCardGetData& data) {
    // With no way to ask, the fetch fails now, so the queue moves on.
    if (!CanPost() || !DeviceNetworkInformation::IsNetworkAvailable.load()) {
        Enqueue(C::MSG_FRIEND_VCARD_ERROR, data.UserId, data.Hash, std::string(),
                std::optional<Bytes>(), std::string());
        return;
    }
    const bool own = m_currentUser && m_currentUser->FriendJid() &&
                     m_currentUser->FriendJid()->Str() == data.UserId;
    const auto file = AvatarFile(data.UserId, own).string();
    if (own && FbLogin == FB_LOGGED_IN) {
        if (data.Hash.empty())
            VCardManager::OnVcardRetrieved(data.UserId);
        else
            downloadFacebookPicFromURL(data.Hash, Jid(data.UserId), file, data.Hash);
        return;
    }
    m_jabber->GetVCard(data.UserId, file, data.Hash, data.Domain);
}

void MainApp::HandleFriendVCard(const CallbackValues& v) {
    const auto& id = v.At<std::string>(1);
    const auto& hash = v.At<std::string>(2);
    const auto& image = v.At<std::optional<Bytes>>(4);
    const auto& url = v.At<std::string>(5);
    if (!url.empty())
        downloadFacebookPicFromURL(url, Jid(id), v.At<std::string>(3), hash);
    else if (!image)
        VCardManager::OnVcardRetrieved(id);
    else
        HandleFriendPicture(id, hash, image);
}

void MainApp::HandleFriendVCardError(const CallbackValues& v) {
    VCardManager::OnVcardRetrieveError(v.At<std::string>(1));
}

void MainApp::downloadFacebookPicFromURL(const std::string& Url, const Jid& jidObj,
                                         const std::string&, const std::string& hash, bool,
                                         bool ifVCardManagerToBeUpdated) {
    const std::string id = jidObj.Str();
    const bool queued = ifVCardManagerToBeUpdated;
    if (!DeviceNetworkInformation::IsNetworkAvailable.load()) {
        // Nothing will arrive: the fetch ends now instead of holding the queue.
        if (queued)
            VCardManager::OnVcardRetrieveError(id);
        return;
    }
    pictures_.Fetch(*this, Url, [this, id, hash, queued](std::optional<Bytes> bytes) {
        if (bytes)
            HandleFriendPicture(id, hash, bytes, queued);
        else if (queued)
            StartRoutine(EndFetchLater(id, hash));
    });
}

void MainApp::downloadFacebookPicFromGraph(const std::string& facebookId, const std::string& hash) {
    constexpr std::size_t kPrefix = 3;  // "fb_"
    if (facebookId.size() <= kPrefix) {
        Log::Errorf("avatars: no Facebook id in \"{}\"", facebookId);
        return;
    }
    // The id is escaped: it comes from the server and must stay one segment.
    const std::string url = mavrel::Config::Current().facebookGraphUrl +
                            HttpClient::EscapeComponent(facebookId.substr(kPrefix)) +
                            "/picture?width=200&height=200";
    pictures_.Fetch(*this, url, [this, facebookId, hash](std::optional<Bytes> bytes) {
        if (bytes)
            HandleFriendPicture(facebookId, hash, bytes, false);
        else
            StartRoutine(AskGraphAgainLater(facebookId, hash));
    });
}

engine::Routine MainApp::AskGraphAgainLater(std::string facebookId, std::string hash) {
    engine::Wait pause = engine::WaitRealSeconds(3);
    co_await pause;
    downloadFacebookPicFromGraph(facebookId, hash);
}

engine::Routine MainApp::EndFetchLater(std::string id, std::string hash) {
    engine::Wait pause = engine::WaitRealSeconds(3);
    co_await pause;
    HandleFriendPicture(id, hash, std::nullopt);
}

void MainApp::HandleFriendPicture(const std::string& fbId, const std::string& hash,
                                  const std::optional<Bytes>& image, bool fromQueue) {
    if (fromQueue)
        VCardManager::OnVcardRetrieved(fbId);
    if (!image || image->empty() || fbId.empty())
        return;
    if (!ImageHelper::LooksLikeImage(*image)) {
        Log::Error("avatars: a vCard picture is not a picture");
        return;
    }
    const Jid address(fbId);
    const bool own = m_currentUser &&
                     ((m_currentUser->FriendJid() && m_currentUser->FriendJid()->Str() == fbId) ||
                      m_currentUser->FriendId() == fbId);
    const bool known = m_friendStore.GetFriend(address.Node()) != nullptr;
    const auto file = AvatarFile(fbId, own);
    if (known || own) {
        if (PictureCache::Write(file, *image))
            PictureCache::SetSource((own ? AvatarPrefix() : std::string()) + fbId, hash);
    }
    if (own) {
        m_currentUser->SetAvatarImage(AvatarOf(*image));
    } else {
        auto player = m_friendStore.GetFriend(fbId);
        if (!player)
            player = m_friendStore.getFriendByNode(address.Node());
        if (player)
            player->SetAvatarImage(AvatarOf(*image));
    }
    if (auto* hub = Hub())
        hub->onPlayerImage(fbId, std::string(image->begin(), image->end()), file.string());
    OnGetVcardSuccess.Raise(fbId, *image);
}

void MainApp::HandleSetVCard(const CallbackValues& v) {
    const auto& card = v.At<VCardInfoStrt>(1);
    auto& settings = AppSettings::Instance();
    settings.SetGuestName(card.m_nick);
    settings.SetGuestImagePath(card.m_imagePath);
    // Only looked at: the picture itself is the one already cached. The read
    // takes regular files of picture size only, whatever the echo names.
    if (!card.m_imagePath.empty())
        (void)PictureCache::Read(card.m_imagePath);
}

void MainApp::updateUserGuestAvtar() {
    if (!guestAvatarData_ || !m_currentUser)
        return;
    if (auto bytes = PictureCache::Read(guestAvatarData_->getFileName()))
        m_currentUser->SetAvatarImage(AvatarOf(*bytes));
}

}  // namespace mavrel

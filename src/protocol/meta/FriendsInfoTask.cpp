/*
 * Turns friend-list pushes into FriendInfo records and raises them batch by batch. The base task
 * listens for the query name given in the constructor; ParsePush hands a push to ParseFriendList,
 * which reads the friends and passes them to SignalFriendsList. Nothing is kept between pushes, so
 * a handler that wants the whole list has to gather the batches until the flag marks the last one.
 */
#include "protocol/meta/FriendsInfoTask.h"

#include "protocol/ProtocolText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace mavrel {

namespace {
const QName QN_QUERY{true, FriendsInfoTask::kNamespace, "query"};
const QName QN_FRIEND{true, FriendsInfoTask::kNamespace, "friend"};
const QName QN_NAME{true, FriendsInfoTask::kNamespace, "name"};
const QName QN_FB_ID{true, FriendsInfoTask::kNamespace, "fb_id"};
const QName QN_FACEBOOKID{true, FriendsInfoTask::kNamespace, "facebookid"};
const QName QN_JABBER_ID{true, FriendsInfoTask::kNamespace, "jabber_id"};
const QName QN_VCARD{true, FriendsInfoTask::kNamespace, "vcard"};
const QName QN_GENDER{true, FriendsInfoTask::kNamespace, "gender"};
const QName QN_MONEY{true, FriendsInfoTask::kNamespace, "money"};
const QName QN_STATUS{true, FriendsInfoTask::kNamespace, "status"};
const QName QN_END{true, FriendsInfoTask::kNamespace, "end"};

// Ignores case, so "Male" and "M" both give Male; empty or other text gives Unknown rather than an
// error.
Gender GenderFromText(std::string text) {
    // The bytes go in as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "male" || text == "m")
        return Gender::Male;
    if (text == "female" || text == "f")
        return Gender::Female;
    return Gender::Unknown;
}
}  // namespace

FriendsInfoTask::FriendsInfoTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::WhenClaimed, ParseWhen::OnClaim) {
}

void FriendsInfoTask::ParseFriendList(const XmlElement& push) {
    const XmlElement* query = push.FirstNamed(QN_QUERY);
    if (query == nullptr)
        return;
    std::vector<FriendInfo> friends;
    for (const XmlElement* f = query->FirstNamed(QN_FRIEND); f != nullptr;
         f = f->NextNamed(QN_FRIEND)) {
        FriendInfo info;
        info.name_ = ProtocolText::ChildText(*f, QN_NAME);
        info.fbId_ = ProtocolText::ChildText(*f, QN_FB_ID);
        info.facebookId_ = ProtocolText::ChildText(*f, QN_FACEBOOKID);
        info.jabberId_ = ProtocolText::ChildText(*f, QN_JABBER_ID);
        info.vcardhash_ = ProtocolText::ChildText(*f, QN_VCARD);
        info.Gender = GenderFromText(std::string(ProtocolText::ChildText(*f, QN_GENDER)));
        info.Money = ProtocolText::LenientInt64(ProtocolText::ChildText(*f, QN_MONEY));
        info.Status = ProtocolText::ChildText(*f, QN_STATUS);
        friends.push_back(std::move(info));
    }
    // The end mark is looked for in the query itself, not in a friend, so a push with the mark and
    // no friends still raises an empty last batch.
    SignalFriendsList(std::move(friends), ProtocolText::HasChild(*query, QN_END));
}

void FriendsInfoTask::SignalFriendsList(std::vector<FriendInfo> friends, bool last) {
    if (FriendsList.HandlerCount() > 0)
        FriendsList.Raise(
            this, GenericEventArgs2<std::vector<FriendInfo>, bool>(std::move(friends), last));
}

}  // namespace mavrel

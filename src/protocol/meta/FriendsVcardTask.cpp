/*
 * Sends one vCard request, a get or a set, and turns its outcome into one of three events. SendGet
 * and SetVcard leave behind what the reply will need: the asked ids or the card sent, and
 * storing_, by which ParseReply tells the two kinds apart. Error replies, parse failures and
 * time-outs all end in SignalError.
 */
#include "protocol/meta/FriendsVcardTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/Base64.h"

#include <optional>
#include <string_view>

namespace mavrel {

namespace {
const QName QN_QUERY{true, FriendsVcardTask::kNamespace, "query"};
const QName QN_ID{true, FriendsVcardTask::kNamespace, "id"};
const QName QN_VCARD{true, FriendsVcardTask::kNamespace, "vcard"};
const QName QN_DOMAIN{true, FriendsVcardTask::kNamespace, "domain"};
const QName QN_NICKNAME{true, FriendsVcardTask::kNamespace, "NICKNAME"};
const QName QN_URL{true, FriendsVcardTask::kNamespace, "url"};

// Standard Base64 (line breaks allowed): anything else is no picture rather
// than the bytes a lenient reading would make of it.
std::optional<Base64::Bytes> DecodePicture(std::string_view text) {
    auto bytes = Base64::decodeStrict(text, /*lineBreaks=*/true);
    // A decode that gives no bytes counts as no picture too, so a picture that is present holds at
    // least one byte.
    if (!bytes || bytes->empty())
        return std::nullopt;
    return bytes;
}
}  // namespace

XmppReturnStatus FriendsVcardTask::SendGet(const Jid& server, const std::string& fbId,
                                           const std::string& fileName, const std::string& hash,
                                           const std::string& domain) {
    m_fbid = fbId;
    file_name_ = fileName;
    hash_ = hash;
    Log::Error(" get Vcard case : filename  : " + fileName);
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    storing_ = false;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    // With an empty domain the child is left out altogether, not sent empty.
    if (!domain.empty())
        ProtocolText::AddTextChild(*query, QN_DOMAIN, domain);
    ProtocolText::AddTextChild(*query, QN_ID, fbId);
    return Build("get", server, NextId("vcard", m_nextId), std::move(query));
}

XmppReturnStatus FriendsVcardTask::SetVcard(const Jid& server, const VCardInfoStrt& vcard) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Stored only after the CanBuild test, so a refused call changes neither the card nor the way
    // a running request's reply is read.
    vcard_ = vcard;
    storing_ = true;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_ID, vcard.m_id);
    // The query owns the card element; the returned pointer serves only to fill it before the
    // query is moved into Build. Of the record only the id and a non-empty nickname are sent.
    XmlElement* card = query->AddElement(std::make_unique<XmlElement>(QN_VCARD, true));
    if (!vcard.m_nick.empty())
        ProtocolText::AddTextChild(*card, QN_NICKNAME, vcard.m_nick);
    return Build("set", server, NextId("vcard", m_nextId), std::move(query));
}

void FriendsVcardTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        SignalError();
        return;
    }
    if (storing_) {
        // For a set the result type alone is the confirmation: nothing in the reply is read, and
        // handlers get the whole record that was passed to SetVcard.
        if (VCardSet.HandlerCount() > 0)
            VCardSet.Raise(this, GenericEventArgs1<VCardInfoStrt>(vcard_));
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_QUERY);
    if (query == nullptr)
        return;
    FriendVCardEventArgs card;
    // The user id and url come from the reply, while the file name and hash are those of the
    // request, handed back so that a handler can match the picture to what it asked for.
    card.FBId = ProtocolText::ChildText(*query, QN_ID);
    card.FileName = file_name_;
    card.Hash = hash_;
    card.Url = ProtocolText::ChildText(*query, QN_URL);
    const std::string_view picture = ProtocolText::ChildText(*query, QN_VCARD);
    card.image = DecodePicture(picture);
    SignalVCardUpdated(card);
}

void FriendsVcardTask::OnParseFailure() {
    SignalError();
}

void FriendsVcardTask::OnTimedOut() {
    SignalError();
}

void FriendsVcardTask::Destructor() {
    MetaRequestTask::Destructor();
    VCardSet.Clear();
    VCardUpdated.Clear();
    VCardError.Clear();
}

void FriendsVcardTask::SignalVCardUpdated(const FriendVCardEventArgs& card) {
    if (VCardUpdated.HandlerCount() > 0)
        VCardUpdated.Raise(this, card);
}

void FriendsVcardTask::SignalError() {
    if (VCardError.HandlerCount() == 0)
        return;
    // After a get for id "42" this carries FBId "42" with the asked hash and file name; the url
    // stays empty and the image absent.
    FriendVCardEventArgs failed;
    failed.FBId = m_fbid;
    failed.Hash = hash_;
    failed.FileName = file_name_;
    VCardError.Raise(this, failed);
}

}  // namespace mavrel

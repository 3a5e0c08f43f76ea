/*
 * Passes the card master hash and link from a server push on to the OnGameStuffReceived handlers.
 * ParsePush copies the two texts into a record and FireDealerMessageReceived raises it; neither
 * text is checked or compared here.
 */
#include "protocol/meta/GameStuffTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = GameStuffTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_HASH{true, kNs, "card_master_hash"};
const QName QN_LINK{true, kNs, "card_master_link"};
}  // namespace

GameStuffTask::GameStuffTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void GameStuffTask::ParsePush(const XmlElement& push) {
    // The dereference relies on the base handing over only pushes that contain QN_QUERY.
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    GameStuffInfo info;
    info.cardMasterDataHash = ProtocolText::ChildText(query, QN_HASH);
    info.cardMasterDataLink = ProtocolText::ChildText(query, QN_LINK);
    FireDealerMessageReceived(std::move(info));
}

void GameStuffTask::FireDealerMessageReceived(GameStuffInfo info) {
    OnGameStuffReceived.Raise(this, GenericEventArgs1<GameStuffInfo>(std::move(info)));
}

}  // namespace mavrel

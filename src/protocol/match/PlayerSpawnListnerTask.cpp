#include "protocol/match/PlayerSpawnListnerTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = PlayerSpawnListnerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_CARDID{true, kNs, "cardid"};
const QName QN_PLAYERID{true, kNs, "playerid"};
const QName QN_ELEMENTID{true, kNs, "elementid"};
const QName QN_CARDINDEX{true, kNs, "cardindex"};
const QName QN_COMBNAME{true, kNs, "combname"};
const QName QN_BUILDING{true, kNs, "building"};
const QName QN_DT{true, kNs, "dt"};
const QName QN_SERVERDT{true, kNs, "serverdt"};
const QName QN_POWER{true, kNs, "power"};
const QName QN_DURATION{true, kNs, "duration"};
const QName QN_ADDED{true, kNs, "added_char"};
const QName QN_HEALTH{true, kNs, "health"};
}  // namespace

PlayerSpawnListnerTask::PlayerSpawnListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void PlayerSpawnListnerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(QN_QUERY);
    const auto text = [&](const QName& name) -> std::string_view {
        return getValueFromPacket(name, q);
    };
    const auto number = [&](const QName& name) { return ProtocolText::LenientInt32(text(name)); };
    PlayerSpawnInfo spawned;
    spawned.cardId = text(QN_CARDID);
    spawned.playerId = text(QN_PLAYERID);
    spawned.elementId = number(QN_ELEMENTID);
    if (const std::string_view cards = text(QN_CARDINDEX);
        !cards.empty() && !spawned.SetCardIndexList(cards))
        Log::Error("PlayerSpawnListnerTask: card index list not read: " + std::string(cards));
    spawned.combinaitonName = text(QN_COMBNAME);
    spawned.buildingId = number(QN_BUILDING);
    spawned.dtCount = number(QN_DT);
    spawned.serverSimulatedDTCount = number(QN_SERVERDT);
    spawned.spellFactor = number(QN_POWER);
    spawned.spellDuration = number(QN_DURATION);
    spawned.isAddedFromServer = ProtocolText::HasChild(q, QN_ADDED);
    spawned.health = number(QN_HEALTH);
    FireDealerMessageReceived(spawned, Jid(ProtocolText::SenderBare(push)));
}

void PlayerSpawnListnerTask::FireDealerMessageReceived(const PlayerSpawnInfo& spawned,
                                                       const Jid& table) {
    FireTaskEvent(this, OnPlayerSpawnReceived,
                  GenericEventArgs2<PlayerSpawnInfo, Jid>(spawned, table));
}

}  // namespace mavrel

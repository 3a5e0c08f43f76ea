/*
 * Builds the spawn request and turns the table's answer into a success or error event.
 * sendPlayerSpawn checks the record, writes the query and keeps the card id and card list, because
 * the later steps need them: ParseResult puts the kept cards into the success event, and FireError
 * names the kept card id. A refusal by the table goes through OnErrorReply instead, which takes
 * the id from the reply.
 */
#include "protocol/match/playerSpawnTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "protocol/match/SpawnStanza.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = playerSpawnTask::kNamespace;
const QName QN_CARDID{true, kNs, "cardid"};
const QName QN_ELEMENTID{true, kNs, "elementid"};
const QName QN_SAVED{true, kNs, "saved_character"};
const QName QN_BUILDING{true, kNs, "building"};
const QName QN_TIME{true, kNs, "time"};
}  // namespace

XmppReturnStatus playerSpawnTask::sendPlayerSpawn(const Jid& server,
                                                  const PlayerSpawnInfo& playerInfo_) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Tests that a card list is present, not that it has entries: an empty list passes. The list
    // is dereferenced further down, so this check must stay ahead of that.
    if (playerInfo_.cardId.empty() || !playerInfo_.cardSelected) {
        Log::Error(std::string(" exception caught in player spawn task sendPlayerSpawn ") +
                   (playerInfo_.cardId.empty() ? "no card id" : "no card list"));
        return XMPP_RETURN_BADSTATE;
    }
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_CARDID, playerInfo_.cardId);
    const std::string elementId = std::to_string(playerInfo_.elementId);
    // The spell and saved-character parts are independent; a record that is both sends both.
    if (playerInfo_.elementType == ElementType::spell)
        spawn_stanza::AddSpell(*query, kNs, playerInfo_.spellType, playerInfo_.elementId);
    // The empty saved_character element is a bare marker, and elementid is added only beside it.
    if (playerInfo_.isSavedCharacterSpawned) {
        ProtocolText::AddTextChild(*query, QN_SAVED, "");
        ProtocolText::AddTextChild(*query, QN_ELEMENTID, elementId);
    }
    spawn_stanza::AddCards(*query, kNs, *playerInfo_.cardSelected);
    ProtocolText::AddTextChild(*query, QN_BUILDING, std::to_string(playerInfo_.buildingId));
    ProtocolText::AddTextChild(*query, QN_TIME, std::to_string(playerInfo_.spawnTime));
    // Stored after the checks, so a refused call leaves the earlier values alone, and before the
    // query is handed over for sending.
    cardId_ = playerInfo_.cardId;
    cardSelected_ = *playerInfo_.cardSelected;
    return BuildQuery("set", server, "PlayerSpawnTask", std::move(query));
}

void playerSpawnTask::OnErrorReply(const XmlElement& reply) {
    const PlayerSpawnErrorInfo refused = spawn_stanza::Refusal(reply, kNamespace, kDefaultError);
    FirePlayerSpawnError(refused.errorStr, refused.characterId_);
}

// Only card id, building and time come from the reply; a missing or unreadable number gives 0.
// With cards {3, 7} requested and building 2 confirmed, the event carries building 2 and cards {3,
// 7}, and the record's other fields stay at their defaults.
void playerSpawnTask::ParseResult(const XmlElement&, const XmlElement& query) {
    PlayerSpawnInfo spawned;
    spawned.cardId = ProtocolText::ChildText(query, QN_CARDID);
    spawned.buildingId = ProtocolText::LenientInt32(ProtocolText::ChildText(query, QN_BUILDING));
    spawned.spawnTime = ProtocolText::LenientInt32(ProtocolText::ChildText(query, QN_TIME));
    spawned.cardSelected = cardSelected_;
    FirePlayerSpawnSuccess(spawned);
}

void playerSpawnTask::FirePlayerSpawnSuccess(const PlayerSpawnInfo& spawned) {
    FireTaskEvent(this, OnPlayerSpawnSuccess, GenericEventArgs1<PlayerSpawnInfo>(spawned));
}

// The record takes the id first and the text second, the reverse of this method's parameters; both
// are strings, so a swap would still compile.
void playerSpawnTask::FirePlayerSpawnError(const std::string& text, const std::string& cardId) {
    FireTaskEvent(this, OnPlayerSpawnError,
                  GenericEventArgs1<PlayerSpawnErrorInfo>(PlayerSpawnErrorInfo{cardId, text}));
}

}  // namespace mavrel

/*
 * Turns a table snapshot push into one ZolviGameTableInfoStruct. Read takes the table values
 * first, then the seats with their characters, spells and card schedule, then the allspells and
 * allcharacters entries, and last the timeout and the winners. Small helpers decide whether an
 * absent or empty child keeps the field's default. Damage in a combination, a schedule entry or an
 * allspells entry is contained where it is found, while a strict reading of totaltimeout or of a
 * winner's index lets its exception out of Read.
 */
#include "protocol/match/TableSnapshotReader.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "protocol/match/TableInformationListenerTask.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace mavrel {

namespace {

QName N(std::string_view local) {
    return QName(true, TableInformationListenerTask::kNamespace, local);
}

// Every name the snapshot reads, made once.
struct Names {
    QName query = N("query"), current_dt = N("current_dt"),
          score_diff = N("score_diff_to_gameover"), fight_distance = N("fight_distance"),
          sync_time_delay = N("sync_time_delay"), max_simulate = N("max_simulate_time_diff"),
          allow_dt_diff = N("allow_dt_diff_client_server"), dtime = N("dtime"),
          cardspawntime = N("cardspawntime"), cards_unlock = N("cards_unlock"),
          cards_used = N("cards_used"), type = N("type"), maxplayers = N("maxplayers"),
          arena = N("arena"), tablelevel = N("tablelevel"), seat = N("seat"),
          allspells = N("allspells"), allcharacters = N("allcharacters"),
          spawncount = N("spawncount"), totaltimeout = N("totaltimeout"),
          tablestate = N("tablestate"), winstate = N("winstate");
    // Seat.
    QName deadcharacters = N("deadcharacters"), last_char_id = N("last_char_id"), msg = N("msg"),
          slots_price = N("slots_price"), slots_available = N("slots_available"),
          spell_available = N("spell_available"), card_info = N("card_info"),
          spells_price = N("spells_price"), index = N("index"), cardsopendt = N("cardsopendt"),
          angle = N("angle"), score = N("score"), player = N("player"), name = N("name"),
          url = N("url"), vcard = N("vcard"), level = N("level"), money = N("money"),
          gems = N("gems"), character_selected = N("character_selected"),
          character = N("character"), spell_selected = N("spell_selected"), spell = N("spell"),
          spells_available = N("spells_available"), saved_character = N("saved_character"),
          elementid = N("elementid");
    // Characters and spells.
    QName combination = N("combination"), death_spawn = N("death_spawn"),
          spawn_count = N("spawn_count"), health = N("health"), attack_speed = N("attack_speed"),
          char_level = N("char_level"), attack = N("attack"), speed = N("speed"),
          power_spawn = N("power_spawn"), duration = N("duration"), factor = N("factor"),
          range = N("range"), cardtype = N("cardtype"), buildingid = N("buildingid"),
          cardid = N("cardid"), dt = N("dt"), playerid = N("playerid"), position = N("position"),
          start_time = N("start_time"), startlocation = N("startlocation"), state = N("state"),
          opponent = N("opponent"), added_char = N("added_char");
    // Win state.
    QName hand = N("hand"), count = N("count"), cardindex = N("cardindex"),
          winamount = N("winamount");
    QName comb{true, "", "comb"};
};

// Built on the first call and shared by all readers afterwards; the language makes that first
// construction thread-safe.
const Names& Q() {
    static const Names names;
    return names;
}

using Text = ProtocolText;

std::string_view Of(const XmlElement& parent, const QName& name) {
    return Text::ChildText(parent, name);
}

// The three reading conditions: the child exists; it exists with a text.
void IntIfPresent(const XmlElement& p, const QName& n, std::int32_t& field) {
    // An existing but empty element still overwrites the field, with what LenientInt32 makes of
    // empty text; the default survives only a missing element.
    if (const XmlElement* e = p.FirstNamed(n))
        field = Text::LenientInt32(e->BodyText());
}
// Unlike IntIfPresent, an element without text leaves the field as it was.
void IntIfText(const XmlElement& p, const QName& n, std::int32_t& field) {
    if (const XmlElement* e = p.FirstNamed(n); e != nullptr && !e->BodyText().empty())
        field = Text::LenientInt32(e->BodyText());
}
void TextIfPresent(const XmlElement& p, const QName& n, std::string& field) {
    if (const XmlElement* e = p.FirstNamed(n))
        field = e->BodyText();
}

// Turns the strict reader's exception into false. The old value of out is then kept, because the
// throw comes before the assignment.
bool TryWhole(std::string_view text, std::int32_t& out) {
    try {
        out = Text::StrictInt32(text);
        return true;
    } catch (const ProtocolParseError&) {
        return false;
    }
}

// Gives at least one part: empty text gives one empty part, and "1,2," gives "1", "2" and "". The
// parts are views into text, so they must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // In the last round at is npos; at - start is then no shorter than the rest of the text,
        // and substr cuts it to the end.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Takes one of the listed names, matched exactly and with case, or else a number: "Pair" gives
// HandType::Pair, while "3" is cast to the HandType of value 3. Text that is neither throws, and
// ReadCharacter catches it.
HandType HandTypeFromText(std::string_view text) {
    static const std::pair<const char*, HandType> kNames[] = {
        {"Nothing", HandType::Nothing},   {"HighCard", HandType::HighCard},
        {"Pair", HandType::Pair},         {"Color", HandType::Color},
        {"Sequence", HandType::Sequence}, {"PureSequence", HandType::PureSequence},
        {"Trail", HandType::Trail}};
    for (const auto& [name, type] : kNames) {
        if (text == name)
            return type;
    }
    return static_cast<HandType>(Text::StrictInt32(text));
}

playerInfo ReadCharacter(const XmlElement& c) {
    const Names& q = Q();
    playerInfo info;
    if (const XmlElement* combination = c.FirstNamed(q.combination)) {
        if (combination->HasAttr(q.comb)) {
            // Caught here, so an unreadable comb costs only handTypeAllowed, which keeps its
            // default; the combination text and the other fields of the character are still read.
            try {
                info.handTypeAllowed = HandTypeFromText(combination->Attr(q.comb));
            } catch (const std::exception& e) {
                Log::Error(
                    std::string("EXCEPTION CAUGHT while parsing combination type in table info") +
                    e.what());
            }
        }
        if (!combination->BodyText().empty()) {
            // "1,2,3;4,5,6" gives {1,2,3} and {4,5,6}. A group is added only after all its numbers
            // are read, so "1,2,3;4,x,6" keeps {1,2,3}, logs the error and drops the rest of the
            // text, later groups included.
            try {
                for (std::string_view group : Split(combination->BodyText(), ';')) {
                    std::vector<std::int32_t> triple;
                    for (std::string_view piece : Split(group, ','))
                        triple.push_back(Text::StrictInt32(piece));
                    info.combination.push_back(std::move(triple));
                }
            } catch (const std::exception& e) {
                Log::Error(std::string("EXCEPTION CAUGHT while parsing combination string "
                                       "seperated by , in table info") +
                           e.what());
            }
        }
    }
    IntIfPresent(c, q.death_spawn, info.minnionId);
    IntIfPresent(c, q.spawn_count, info.minnionCount);
    IntIfPresent(c, q.health, info.health);
    if (const XmlElement* e = c.FirstNamed(q.attack_speed))
        info.attackSpeed = Text::LenientFloat(e->BodyText());
    // Must stand before the reading: a character without char_level keeps 15, and one that has it
    // overwrites the 15.
    info.charLevel = 15;
    IntIfPresent(c, q.char_level, info.charLevel);
    IntIfPresent(c, q.attack, info.attackCapacity);
    IntIfPresent(c, q.speed, info.speed);
    IntIfPresent(c, q.power_spawn, info.PowerTakenToSpawn);
    IntIfPresent(c, q.score, info.scoreAdded);
    // An empty name keeps the record's default here, whereas ReadSpell copies it.
    if (const std::string_view name = Of(c, q.name); !name.empty())
        info.characterName = name;
    info.elementType = ElementType::character;
    IntIfText(c, q.elementid, info.elementId);
    return info;
}

playerInfo ReadSpell(const XmlElement& s) {
    const Names& q = Q();
    playerInfo info;
    info.elementType = ElementType::spell;
    TextIfPresent(s, q.name, info.characterName);
    IntIfPresent(s, q.duration, info.duration);
    IntIfPresent(s, q.factor, info.spellFactor);
    IntIfPresent(s, q.range, info.Range);
    IntIfText(s, q.elementid, info.elementId);
    // Derived from the id, so it has to follow the reading of elementid: an id of 4 gives the
    // SpellType of value 4. Without an id the record's default elementId is cast.
    info.spellType = static_cast<SpellType>(info.elementId);
    return info;
}

SeatInfoStruct ReadSeat(const XmlElement& seat) {
    const Names& q = Q();
    SeatInfoStruct s;
    // These three are written even when the child is absent, from the empty text that Of then
    // gives, while the IfPresent and IfText readings below leave the defaults alone.
    s.deadCharCount = Text::LenientInt32(Of(seat, q.deadcharacters));
    s.lastCardId = Of(seat, q.last_char_id);
    s.message = Of(seat, q.msg);
    TextIfPresent(seat, q.slots_price, s.m_saveCharCSV);
    IntIfText(seat, q.slots_available, s.m_saveCharSlotAvaialble);
    // Only the presence of the element counts; a text inside it is not looked at.
    s.m_spellsAvialable = Text::HasChild(seat, q.spell_available);
    s.m_cardInfoAvialable = Text::HasChild(seat, q.card_info);
    TextIfPresent(seat, q.spells_price, s.m_spellPriceCSV);
    IntIfPresent(seat, q.index, s.m_index);
    if (const XmlElement* e = seat.FirstNamed(q.cardsopendt))
        s.cardSequenceList = TableSnapshotReader::CardSchedule(e->BodyText());
    IntIfPresent(seat, q.angle, s.cameraAngle);
    IntIfPresent(seat, q.score, s.score);
    TextIfPresent(seat, q.player, s.m_playerJid);
    TextIfPresent(seat, q.name, s.m_playerName);
    TextIfPresent(seat, q.url, s.m_playerImageUrl);
    TextIfPresent(seat, q.vcard, s.m_playerVcardHash);
    TextIfPresent(seat, q.level, s.m_level);
    TextIfPresent(seat, q.money, s.m_money);
    TextIfPresent(seat, q.gems, s.m_gems);
    if (const XmlElement* list = seat.FirstNamed(q.character_selected)) {
        for (const XmlElement* c = list->FirstNamed(q.character); c; c = c->NextNamed(q.character))
            s.allAvailableCharacterList.push_back(ReadCharacter(*c));
    }
    if (const XmlElement* list = seat.FirstNamed(q.spell_selected)) {
        for (const XmlElement* e = list->FirstNamed(q.spell); e; e = e->NextNamed(q.spell)) {
            playerInfo spell = ReadSpell(*e);
            const auto& known = s.allAvailableCharacterList;
            // Compares by spellType with what the list already holds, so of two spells with the
            // same elementid only the first can stay.
            if (std::none_of(known.begin(), known.end(),
                             [&](const playerInfo& p) { return p.spellType == spell.spellType; }))
                s.allAvailableCharacterList.push_back(std::move(spell));
        }
    }
    // A granted spell without an id stands for none and is passed over.
    if (const XmlElement* list = seat.FirstNamed(q.spells_available)) {
        for (const XmlElement* e = list->FirstNamed(q.spell); e; e = e->NextNamed(q.spell)) {
            // The text is tested rather than the number, so an id written out as 0 is kept, unlike
            // in saved_character below.
            if (const std::string_view id = Of(*e, q.elementid); !id.empty())
                s.availableSpells.push_back(Text::LenientInt32(id));
        }
    }
    if (const XmlElement* list = seat.FirstNamed(q.saved_character)) {
        // The ids are direct children of the list element. Zeros are left out and repeats are
        // kept: 12, 0, 7, 7 gives 12, 7, 7.
        for (const XmlElement* e = list->FirstNamed(q.elementid); e;
             e = e->NextNamed(q.elementid)) {
            if (const std::int32_t id = Text::LenientInt32(e->BodyText()); id != 0)
                s.savedCharactersList.push_back(id);
        }
    }
    return s;
}

PlayerSpawnInfo ReadFieldSpell(const XmlElement& s) {
    const Names& q = Q();
    PlayerSpawnInfo info;
    info.buildingId = Text::LenientInt32(Of(s, q.buildingid));
    info.cardId = Of(s, q.cardid);
    info.elementType = ElementType::spell;
    IntIfText(s, q.elementid, info.elementId);
    info.spellType = static_cast<SpellType>(info.elementId);
    info.spawnTime = Text::LenientInt32(Of(s, q.dt));
    return info;
}

PlayerSpawnInfo ReadFieldCharacter(const XmlElement& c) {
    const Names& q = Q();
    PlayerSpawnInfo info;
    info.cardId = Of(c, q.cardid);
    info.playerId = Of(c, q.playerid);
    info.buildingId = Text::LenientInt32(Of(c, q.buildingid));
    info.elementId = Text::LenientInt32(Of(c, q.elementid));
    info.elementType = ElementType::character;
    info.spawnTime = Text::LenientInt32(Of(c, q.dt));
    info.health = Text::LenientInt32(Of(c, q.health));
    info.distanceCovered = Text::LenientInt32(Of(c, q.position));
    // Two pairs that are easy to mix up: dt and position fill spawnTime and distanceCovered, while
    // start_time and startlocation fill the values for the start of the current state, the
    // location as a float.
    info.timeByStartOfCurrentState = Text::LenientInt32(Of(c, q.start_time));
    info.distanceCoveredByStartOfCurrentState = Text::LenientFloat(Of(c, q.startlocation));
    info.state = Of(c, q.state);
    info.opponentId = Of(c, q.opponent);
    info.isAddedFromServer = Text::HasChild(c, q.added_char);
    return info;
}

void ParseWinnerStateVariables(ZolviGameResultStruct& result, const XmlElement& winstate) {
    const Names& q = Q();
    for (const XmlElement* p = winstate.FirstNamed(q.player); p; p = p->NextNamed(q.player)) {
        ZolviGamePlayerStruct player;
        TextIfPresent(*p, q.playerid, player.m_playerId);
        // Strict, and not caught on the way out of Read: a bad index loses the seats and
        // everything else read before it. A missing index is accepted and keeps the default.
        if (const XmlElement* index = p->FirstNamed(q.index))
            player.m_playerIndex = Text::StrictInt32(index->BodyText());
        for (const XmlElement* h = p->FirstNamed(q.hand); h; h = h->NextNamed(q.hand)) {
            cardInfoStruct hand;
            TextIfPresent(*h, q.type, hand.hand_Name);
            IntIfPresent(*h, q.count, hand.usedCount);
            for (const XmlElement* c = h->FirstNamed(q.cardindex); c; c = c->NextNamed(q.cardindex))
                hand.cardIndex.push_back(Text::LenientInt32(c->BodyText()));
            player.cardUsedInfo.push_back(std::move(hand));
        }
        TextIfPresent(*p, q.winamount, player.m_winAmount);
        TextIfPresent(*p, q.score, player.m_score);
        result.m_players.push_back(std::move(player));
    }
}

}  // namespace

// Reads "card:tick" pairs parted by commas: "5:10,7:20,5:30,-1:40,x:1" gives (5,10) and (7,20).
// The second 5 is a repeat, card -1 is refused and x is no number. Such items are passed over
// without a log line or an exception, and empty text gives an empty schedule.
std::vector<std::pair<std::int32_t, std::int32_t>> TableSnapshotReader::CardSchedule(
    std::string_view text) {
    std::vector<std::pair<std::int32_t, std::int32_t>> schedule;
    for (std::string_view item : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(item, ':');
        std::int32_t card = 0;
        std::int32_t tick = 0;
        // The order of the tests matters: the size test guards parts[1], and card holds a read
        // value by the time it is compared with -1.
        if (parts.size() != 2 || !TryWhole(parts[0], card) || !TryWhole(parts[1], tick) ||
            card == -1)
            continue;
        // The first occurrence of a card wins; the order stays the table's.
        if (std::none_of(schedule.begin(), schedule.end(),
                         [card](const auto& entry) { return entry.first == card; }))
            schedule.emplace_back(card, tick);
    }
    return schedule;
}

ZolviGameTableInfoStruct TableSnapshotReader::Read(const XmlElement& push) {
    const Names& q = Q();
    ZolviGameTableInfoStruct t;
    t.m_tableId = Text::SenderBare(push);
    const XmlElement* query = push.FirstNamed(q.query);
    // A push without the query is no error here: the record goes back with just the table id
    // filled in.
    if (query == nullptr)
        return t;
    const XmlElement& x = *query;
    if (const XmlElement* e = x.FirstNamed(q.current_dt)) {
        const std::int32_t dt = Text::LenientInt32(e->BodyText());
        // startDT is one less than current_dt, with 0 kept at 0: 120 gives 119, and both 1 and 0
        // give 0.
        t.startDT = dt != 0 ? dt - 1 : 0;
    }
    IntIfText(x, q.score_diff, t.allowedScoreDiffForGameOver);
    IntIfText(x, q.fight_distance, t.fight_distance);
    IntIfText(x, q.sync_time_delay, t.sync_time_for_delay);
    IntIfText(x, q.max_simulate, t.max_simulation_time_diff);
    IntIfText(x, q.allow_dt_diff, t.allowed_dt_diff);
    IntIfPresent(x, q.dtime, t.deltaTime);
    IntIfPresent(x, q.cardspawntime, t.nextCardUnlockTime);
    IntIfPresent(x, q.cards_unlock, t.cardsUnlocked);
    IntIfText(x, q.cards_used, t.cardUsed);
    TextIfPresent(x, q.type, t.m_tableType);
    TextIfPresent(x, q.maxplayers, t.m_maxPlayers);
    IntIfText(x, q.arena, t.arenaId);
    TextIfPresent(x, q.tablelevel, t.m_tableLevel);
    for (const XmlElement* s = x.FirstNamed(q.seat); s; s = s->NextNamed(q.seat))
        t.m_seats.push_back(ReadSeat(*s));
    if (const XmlElement* spells = x.FirstNamed(q.allspells)) {
        for (const XmlElement* s = spells->FirstNamed(q.spell); s; s = s->NextNamed(q.spell)) {
            // cardtype only decides whether the entry is read; its value is not stored.
            if (Of(*s, q.cardtype).empty())
                continue;
            // Caught for each entry, so a spell that throws is logged and left out while the next
            // ones are still read.
            try {
                t.characterList.push_back(ReadFieldSpell(*s));
            } catch (const std::exception& e) {
                Log::Error(std::string(" exception caught at spell received ") + e.what());
            }
        }
    }
    // Here each allcharacters element is itself one character, whereas allspells is a wrapper
    // around spell elements. Both kinds land in characterList, spells first.
    for (const XmlElement* c = x.FirstNamed(q.allcharacters); c; c = c->NextNamed(q.allcharacters))
        t.characterList.push_back(ReadFieldCharacter(*c));
    t.totalCharactersSpawned = Text::LenientInt32(Of(x, q.spawncount));
    // Both fields take the same text. The strict reading runs first and throws on text that is not
    // a number, so totalGameTime is not set from a damaged one. An absent or empty totaltimeout
    // keeps both defaults.
    if (const std::string_view total = Of(x, q.totaltimeout); !total.empty()) {
        t.m_tableTimeout = Text::StrictInt64(total);
        t.totalGameTime = Text::LenientInt64(total);
    }
    TextIfPresent(x, q.tablestate, t.m_tableState);
    if (const XmlElement* winstate = x.FirstNamed(q.winstate))
        ParseWinnerStateVariables(t.winnerState, *winstate);
    return t;
}

}  // namespace mavrel

/*
 * Reads a wallet and profile push into one PlayerInfoData and raises it in a single event. Small
 * helpers look up children in the listener's namespace, and ParsePush fills the record field by
 * field, with ReadLevels, ReadVariation and ReadStats taking the nested groups. Fields read
 * through Text stay unset when their element is absent, so a receiver can tell "not sent" from an
 * empty value. Strict number reads may throw before the event, so such a push is not reported in
 * part.
 */
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

namespace {
constexpr std::string_view kNs = PlayerUpdateMoneyListenerTask::kNamespace;

QName N(std::string_view local) {
    return QName(true, kNs, local);
}

const XmlElement* Child(const XmlElement& e, std::string_view local) {
    return e.FirstNamed(N(local));
}

PlayerInfoData::Text Text(const XmlElement& e, std::string_view local) {
    const XmlElement* child = Child(e, local);
    return child != nullptr ? PlayerInfoData::Text(child->BodyText()) : std::nullopt;
}

// The number is parsed only as a check and the original text is returned. A malformed balance is
// logged and treated as not sent, so the rest of the push is still used.
PlayerInfoData::Text Balance(const XmlElement& e, std::string_view local) {
    PlayerInfoData::Text text = Text(e, local);
    try {
        if (text)
            ProtocolText::StrictInt64(*text);
    } catch (const ProtocolParseError& error) {
        Log::Errorf("updatemoney: {} is not a balance, the old one stays: {}", local, error.what());
        return std::nullopt;
    }
    return text;
}

std::string Lower(std::string text) {
    // tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    // For two spaces, "True" and a line break, first is 2 and the last kept character is at 5, so
    // the length is 5 - 2 + 1 = 4 and the result is "True".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text of a child of a child; "" when either is absent.
std::string_view Nested(const XmlElement& query, std::string_view outer, std::string_view inner) {
    const XmlElement* o = Child(query, outer);
    return o != nullptr ? std::string_view(ProtocolText::ChildText(*o, N(inner))) : "";
}

// Only absence gives 0. Unlike in Balance, a parse error is not caught here and ends the reading
// of the whole push.
std::int32_t StrictOrZero(const XmlElement& e, std::string_view local) {
    const XmlElement* child = Child(e, local);
    return child != nullptr ? ProtocolText::StrictInt32(child->BodyText()) : 0;
}

void ReadLevels(const XmlElement& query, PlayerInfoData& info) {
    const XmlElement* levels = Child(query, "tournamentlevels");
    if (levels == nullptr)
        return;
    for (const XmlElement* l = levels->FirstNamed(N("level")); l; l = l->NextNamed(N("level"))) {
        // The level number sits in a child with the same name as its parent entry, and a disable
        // child marks the level by its presence alone.
        info.tournamentLevels.push_back({StrictOrZero(*l, "level"), StrictOrZero(*l, "buyin"),
                                         StrictOrZero(*l, "rake"), StrictOrZero(*l, "winamount"),
                                         Child(*l, "disable") != nullptr});
    }
}

void ReadVariation(const XmlElement& query, PlayerInfoData& info) {
    const XmlElement* v = Child(query, "variation");
    if (v == nullptr)
        return;
    info.ShowVariationButton = Lower(std::string(ProtocolText::ChildText(*v, N("show")))) == "true";
    // A hidden button ends the reading here, so enable and disablemsg are ignored and the record
    // keeps its defaults for them.
    if (!info.ShowVariationButton)
        return;
    info.IsVariationEnabled =
        Lower(std::string(ProtocolText::ChildText(*v, N("enable")))) == "true";
    if (!info.IsVariationEnabled)
        info.VariationDisabledMessage = Text(*v, "disablemsg");
}

void ReadStats(const XmlElement& query, PlayerInfoData& info) {
    if (const XmlElement* p = Child(query, "playstats")) {
        info.cardUnlocked = Text(*p, "cardunlock");
        info.totalGame = Text(*p, "totalgame");
        info.winGame = Text(*p, "wingame");
        info.winStreak = Text(*p, "winstreak");
        info.totalWinnings = Text(*p, "totalwinnings");
        info.trailPercentage = Text(*p, "trailcount");
    }
    if (const XmlElement* c = Child(query, "challengestats")) {
        info.challengeWin = Text(*c, "challengewin");
        info.challengeLoss = Text(*c, "challengeloss");
    }
}
}  // namespace

PlayerUpdateMoneyListenerTask::PlayerUpdateMoneyListenerTask(Task* parent)
    : ProtocolListenerTask(parent, N("query"), Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void PlayerUpdateMoneyListenerTask::ParsePush(const XmlElement& push) {
    // Returns before the query is read, so a push of another type raises no event.
    if (push.Attr(XmppConstants::QN_TYPE) != XmppConstants::STR_SET)
        return;
    const XmlElement& q = *push.FirstNamed(N("query"));
    PlayerInfoData info;
    info.money = Balance(q, "money");
    info.gems = Balance(q, "diamonds");
    info.trophies = Text(q, "trophies");
    info.message = Text(q, "message");
    info.level = Text(q, "level");
    info.arena = Text(q, "arena");
    info.arenaBoot = Text(q, "arenaboot");
    info.maxLevel = Text(q, "maxlevel");
    // Presence decides here, so an enabletournament element with the text "false" still gives
    // true; tournament_enable below is judged by its text.
    info.enableTournament = Child(q, "enabletournament") != nullptr;
    info.tournamentInfo = Text(q, "tournamentinfo");
    info.tournamentRank = StrictOrZero(q, "tournamentrank");
    ReadLevels(q, info);
    ReadVariation(q, info);
    info.currentLevelMoney = ProtocolText::LenientInt64(Nested(q, "clevelinfo", "cmoney"));
    info.currentLevel = ProtocolText::LenientInt32(Nested(q, "clevelinfo", "clevel"));
    info.nextLevelMoney = ProtocolText::LenientInt64(Nested(q, "nlevelinfo", "nmoney"));
    info.nextLevel = ProtocolText::LenientInt32(Nested(q, "nlevelinfo", "nlevel"));
    ReadStats(q, info);
    if (const XmlElement* crowns = Child(q, "crownswon"))
        info.crownWon = ProtocolText::LenientInt32(crowns->BodyText());
    // Case and outer white space are ignored, so " TRUE " counts as true; without the element the
    // record's default stands.
    if (const auto enable = Text(q, "tournament_enable"))
        info.isTournamentEnabled = Lower(Trimmed(*enable)) == "true";
    info.tournamentDisableReason = Text(q, "tournament_reason");
    // An empty element is treated like a missing one, so totalAmritAllowed keeps its default.
    if (const auto amrit = Text(q, "total_amrit"); amrit && !amrit->empty())
        info.totalAmritAllowed = ProtocolText::LenientInt32(*amrit);
    OnPlayerUpdateMoneyReceived.Raise(this, GenericEventArgs1<PlayerInfoData>(std::move(info)));
}

}  // namespace mavrel

#include "protocol/match/GetCharacterDetailsTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

#include <array>
#include <utility>

namespace mavrel {

namespace {
using Text = ProtocolText;
constexpr std::string_view kNs = GetCharacterDetailsTask::kNamespace;

QName N(std::string_view local) {
    return QName(true, kNs, local);
}
const QName QN_CHARACTER = N("character");
const QName QA_COMB{true, "", "comb"};
const QName QA_INC{true, "", "inc"};

std::string_view Last(const XmlElement& parent, std::string_view local) {
    const QName name = N(local);
    const XmlElement* last = nullptr;
    for (const XmlElement* e = parent.FirstNamed(name); e; e = e->NextNamed(name))
        last = e;
    return last != nullptr ? last->BodyText() : std::string_view();
}
const XmlElement* First(const XmlElement& parent, std::string_view local) {
    return parent.FirstNamed(N(local));
}
std::string_view FirstText(const XmlElement& parent, std::string_view local) {
    return Text::ChildText(parent, N(local));
}

// A member's name or number, exactly; anything else throws.
template <class Enum, std::size_t Count>
Enum Member(std::string_view text, const std::array<std::pair<std::string_view, Enum>, Count>& all,
            std::string_view what) {
    for (const auto& [name, value] : all) {
        if (text == name || text == std::to_string(static_cast<int>(value)))
            return value;
    }
    throw ProtocolParseError(std::string("not a ") + std::string(what) + ": \"" +
                             std::string(text) + "\"");
}
constexpr std::array<std::pair<std::string_view, HandType>, 7> kHandTypes{{
    {"Nothing", HandType::Nothing},
    {"HighCard", HandType::HighCard},
    {"Pair", HandType::Pair},
    {"Color", HandType::Color},
    {"Sequence", HandType::Sequence},
    {"PureSequence", HandType::PureSequence},
    {"Trail", HandType::Trail},
}};
using Entry = ZolviGameCharacterDetailsStruct;
constexpr std::array<std::pair<std::string_view, Entry::ECombinationType>, 2> kCombTypes{{
    {"eCombTypeGeneral", Entry::ECombinationType::eCombTypeGeneral},
    {"eCombTypeSpecific", Entry::ECombinationType::eCombTypeSpecific},
}};
constexpr std::array<std::pair<std::string_view, Entry::ELockState>, 4> kLockStates{{
    {"none", Entry::ELockState::none},
    {"locked", Entry::ELockState::locked},
    {"unlocked", Entry::ELockState::unlocked},
    {"comingsoon", Entry::ELockState::comingsoon},
}};

void StrictIfNotEmpty(std::string_view text, int& field) {
    if (!text.empty())
        field = Text::StrictInt32(text);
}
// A statistic with its increment in the inc attribute.
void Stat(const XmlElement& c, std::string_view local, int& value, int& increment) {
    const XmlElement* e = First(c, local);
    if (e == nullptr)
        return;
    value = Text::StrictInt32(e->BodyText());
    if (e->HasAttr(QA_INC))
        StrictIfNotEmpty(e->Attr(QA_INC), increment);
}
}  // namespace

XmppReturnStatus GetCharacterDetailsTask::GetZolviGameCharacterDetails(const Jid& server) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return BuildQuery("get", server, "GetCharacterDetailsTask", NewQuery());
}

ZolviGameCharacterDetailsStruct GetCharacterDetailsTask::ReadEntry(const XmlElement& c) {
    Entry e;
    StrictIfNotEmpty(Last(c, "id"), e.m_charID);
    StrictIfNotEmpty(Last(c, "level"), e.m_level);
    e.m_name = Last(c, "name");
    if (const std::string_view amrit = Last(c, "amrit"); !amrit.empty())
        e.m_amrit = Text::LenientInt32(amrit);
    e.m_type = Last(c, "type");
    e.faceBudleName = FirstText(c, "face_bundle");
    e.faceSpriteName = FirstText(c, "face_asset");
    e.modelBundleName = FirstText(c, "bundle_name");
    e.modelName = FirstText(c, "asset_name");
    if (const XmlElement* img = First(c, "imgid"))
        e.m_ImgId = img->BodyText();
    e.isdefault = First(c, "default_ele") != nullptr;
    Log::Info(std::string(" is defalut ele present ") + Text::FlagText(e.isdefault));
    StrictIfNotEmpty(Last(c, "currentxp"), e.m_currentXP);
    StrictIfNotEmpty(Last(c, "targetxp"), e.m_targetXP);
    if (const std::string_view price = Last(c, "upgradevalue"); !price.empty())
        e.m_upgradevalue = price;
    if (const XmlElement* comb = First(c, "combination")) {
        if (!comb->BodyText().empty() && !e.SetCombinationList(comb->BodyText()))
            Log::Error("exception caught not a card list: " + std::string(comb->BodyText()));
        if (comb->HasAttr(QA_COMB) && !comb->Attr(QA_COMB).empty())
            e.m_combName = Member(comb->Attr(QA_COMB), kHandTypes, "hand type");
    }
    e.m_combType = Member(Last(c, "combtype"), kCombTypes, "combination type");
    Stat(c, "health", e.m_health, e.m_incHealth);
    Stat(c, "attack", e.m_attack, e.m_incattack);
    Stat(c, "speed", e.m_speed, e.m_incSpeed);
    Stat(c, "factor", e.spellFactor, e.spellIncFactor);
    e.m_infoText = Last(c, "infotext");
    if (const std::string_view lock = Last(c, "lockstate"); !lock.empty())
        e.m_lockState = Member(lock, kLockStates, "lock state");
    const std::string_view arena = Last(c, "unlockarena");
    e.unlockArena = arena.empty() ? 5 : Text::StrictInt32(arena);
    const std::string_view factorName = FirstText(c, "factorname");
    e.factorName = factorName.empty() ? "Factor Name" : factorName;
    if (const std::string_view duration = FirstText(c, "duration"); !duration.empty())
        e.spellDuration = Text::LenientInt32(duration);
    if (const std::string_view range = FirstText(c, "range"); !range.empty())
        e.spellRange = Text::LenientInt32(range);
    e.setElementType(FirstText(c, "element_type"));
    return e;
}

void GetCharacterDetailsTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // A catalogue with an unreadable entry is refused whole.
    std::vector<ZolviGameCharacterDetailsStruct> list;
    for (const XmlElement* c = query.FirstNamed(QN_CHARACTER); c; c = c->NextNamed(QN_CHARACTER))
        list.push_back(ReadEntry(*c));
    FireGetCharacterListSuccess(list, std::string(Last(query, "bundleurl")));
}

void GetCharacterDetailsTask::FireGetCharacterListSuccess(
    const std::vector<ZolviGameCharacterDetailsStruct>& list, const std::string& bundleUrl) {
    FireTaskEvent(this, OnGetCharacterSuccess,
                  GenericEventArgs2<std::vector<ZolviGameCharacterDetailsStruct>, std::string>(
                      list, bundleUrl));
}

void GetCharacterDetailsTask::FireGetCharacterListError(const std::string& text) {
    FireTaskEvent(this, OnGetCharacterError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel

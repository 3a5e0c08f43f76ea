/*
 * Deals one seat's cards from a shuffled deck, each with the tick it opens at, and writes two such
 * deals into a table snapshot. Shuffled builds a deal, OpenAt and ScheduleText read it, and
 * DealtSnapshot fills the seats in turn. The snapshot is edited as plain text by string search, so
 * a position found earlier has to be shifted after each replacement.
 */
#include "devserver/CardDeal.h"

#include "devserver/DevServerFixture.h"

#include <algorithm>
#include <numeric>

namespace mavrel {

namespace {

// Replaces the element named `tag` (written <tag>..</tag> or <tag/>) that
// starts in [from, to) with one holding `inner`; gives the change in length,
// 0 when there is none.
std::ptrdiff_t ReplaceElement(std::string& text, std::size_t from, std::size_t to,
                              const std::string& tag, const std::string& inner) {
    const std::string open = "<" + tag + ">", empty = "<" + tag + "/>", close = "</" + tag + ">";
    const std::string wanted = open + inner + close;
    std::size_t at = text.find(open, from), end = std::string::npos;
    // An opening tag at or past `to` lies outside the range, so the self-closed form is tried
    // before giving up.
    if (at != std::string::npos && at < to) {
        end = text.find(close, at);
        if (end != std::string::npos)
            end += close.size();
    } else {
        at = text.find(empty, from);
        if (at != std::string::npos && at < to)
            end = at + empty.size();
    }
    if (at == std::string::npos || at >= to || end == std::string::npos)
        return 0;
    const std::size_t before = end - at;
    text.replace(at, before, wanted);
    // Signed, as the new element may be shorter than the old one.
    return static_cast<std::ptrdiff_t>(wanted.size()) - static_cast<std::ptrdiff_t>(before);
}

}  // namespace

CardDeal CardDeal::Shuffled(std::mt19937& random, int tickMs) {
    // kCards is 51, so the loop below stays inside the deck and no card comes twice.
    std::vector<std::int32_t> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), random);
    CardDeal deal;
    // Never below one tick, even when a tick outlasts kOpenEveryMs. Ticks of 100 ms give 3000 /
    // 100 = 30.
    deal.openEveryTicks_ = std::max(1, kOpenEveryMs / std::max(1, tickMs));
    for (int i = 0; i < kCards; ++i) {
        // Indexes 0 to 5 open at tick 0. At 30 ticks a step, index 6 opens at tick 30 and index
        // 50, the last, at 45 * 30 = 1350.
        const int later = std::max(0, i - kOpenAtStart + 1);
        deal.cards_.emplace_back(deck[static_cast<std::size_t>(i)], later * deal.openEveryTicks_);
    }
    return deal;
}

std::vector<std::int32_t> CardDeal::OpenAt(std::int64_t tick) const {
    std::vector<std::int32_t> open;
    for (const auto& [card, opens] : cards_) {
        if (opens <= tick)
            open.push_back(card);
    }
    return open;
}

std::string CardDeal::ScheduleText() const {
    std::string text;
    for (const auto& [card, tick] : cards_)
        text += (text.empty() ? "" : ",") + std::to_string(card) + ":" + std::to_string(tick);
    return text;
}

std::string DealtSnapshot(std::string snapshot, const CardDeal& player, const CardDeal& opponent) {
    const std::string deck = DevServerFixture("table/deck.xml");
    const std::string spell =
        "<spell><name>Freeze</name><duration>30</duration><factor>2</factor>"
        "<range>100</range><elementid>19</elementid></spell>";
    std::size_t from = 0;
    for (const CardDeal* deal : {&player, &opponent}) {
        from = snapshot.find("<seat>", from);
        if (from == std::string::npos)
            break;
        std::size_t to = snapshot.find("</seat>", from);
        const auto fill = [&](const std::string& tag, const std::string& inner) {
            // Each replacement moves the seat's closing tag, and `to` must follow it or the next
            // search would cover the wrong range.
            to = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(to) +
                                          ReplaceElement(snapshot, from, to, tag, inner));
        };
        fill("cardsopendt", deal->ScheduleText());
        fill("character_selected", deck);
        fill("spell_selected", spell);
        fill("spells_available",
             "<spell><cardtype>spell</cardtype><elementid>19</elementid></spell>");
        fill("saved_character", "");
        from = to;
    }
    // A default-made deal has a pace of 0, which is then written as 0.
    const int everyMs = player.OpenEveryTicks() > 0 ? CardDeal::kOpenEveryMs : 0;
    ReplaceElement(snapshot, 0, snapshot.size(), "cardspawntime", std::to_string(everyMs));
    ReplaceElement(snapshot, 0, snapshot.size(), "cards_unlock",
                   std::to_string(CardDeal::kOpenAtStart));
    ReplaceElement(snapshot, 0, snapshot.size(), "totaltimeout",
                   std::to_string(CardDeal::kBattleMs));
    return snapshot;
}

}  // namespace mavrel

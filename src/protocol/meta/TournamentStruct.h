#pragma once

#include "core/format/TimeParser.h"
#include "device/Event.h"
#include "protocol/meta/PrizeStruct.h"
#include "protocol/meta/RuleStruct.h"
#include "protocol/meta/TournamentStateEnum.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// One tournament, with the state the tournament screens show and act on. A
// reply's tournaments are held in one more TournamentStruct that serves only
// as their ordered list.
class TournamentStruct {
public:
    static constexpr std::string_view kOverReason = "Tournament is over now.";
    static constexpr std::string_view kNotStartedReason = "Tournament is yet to be started.";
    static constexpr std::string_view kOneAtATimeReason = "You can join one tournament at a time.";

    // Start now, end two calendar years from now, CLOSED.
    TournamentStruct();
    TournamentStruct(const TournamentStruct&) = delete;
    TournamentStruct& operator=(const TournamentStruct&) = delete;

    // The list.
    void Add(std::shared_ptr<TournamentStruct> tournament) {
        items_.push_back(std::move(tournament));
    }
    void Clear() { items_.clear(); }
    std::size_t Count() const { return items_.size(); }
    const std::shared_ptr<TournamentStruct>& operator[](std::size_t i) const {
        return items_.at(i);
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Each raises OnTournamentUpdated (tournamentId) where it changes something.
    void setWinCount(std::int32_t v);
    void setLoseCount(std::int32_t v);
    void setTotalGameCount(std::int32_t v);
    void SetJoinFee(std::int64_t v);
    // Moves the start on by that many seconds (a negative count does nothing)
    // and lights the shell's tournament badge.
    void setTime(std::int64_t seconds);
    // The end: now plus that many seconds.
    void setEndTime(std::int64_t seconds);
    void setTournamentState(TournamentStateEnum s);
    // Recomputes the state from the counts and the clock.
    void setState();
    // "wins,cards,rares,epics,gems" per tier, tiers joined by ";".
    void parsePrizeData(std::string_view dataStr, std::string_view chestStr);
    void parseRoolList(std::string id, std::string url, std::string header, std::string desc);
    void setDummyData() {}

    Event<TournamentStruct*, const GenericEventArgs1<std::string>&> OnTournamentUpdated;

    bool isTournamentEnable = false;
    TournamentStateEnum tournamentState = TournamentStateEnum::CLOSED;
    std::string chestId;
    std::string tournamentDisableReason;
    std::string tournamentName;
    ClientDateTime StartTimerEx;
    ClientDateTime EndTimerEx;
    std::int64_t join_fee = 0;
    std::int32_t winCount = 0;
    std::int32_t looseCount = 0;
    std::int32_t totalGame = 0;
    std::vector<PrizeStruct> prizeList;
    std::vector<RuleStruct> ruleList;
    std::string tournamentId;

protected:
    void FireTournamentUpdateEvent();

private:
    std::vector<std::shared_ptr<TournamentStruct>> items_;
};

}  // namespace mavrel

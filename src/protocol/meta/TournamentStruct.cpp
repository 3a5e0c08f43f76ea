/*
 * Keeps one tournament's counts, times, prizes and rules, and derives its state from them. Most
 * changes raise OnTournamentUpdated with the tournament's id, so subscribers read the new values
 * from the record itself. The setters do not recompute the state: setState has to be called after
 * the counts or times change, and again as time passes.
 */
#include "protocol/meta/TournamentStruct.h"

#include "core/utils/Util.h"
#include "protocol/ProtocolText.h"
#include "protocol/meta/MetaText.h"
#include "protocol/meta/ShellBadges.h"

#include <chrono>

namespace mavrel {

namespace {
// The same day and time that many calendar years on; 29 February becomes
// 28 February in a year without it.
ClientDateTime AddYears(ClientDateTime t, int years) {
    using namespace std::chrono;
    // Split into day and time of day, so that only the calendar date is shifted: 29 February 2024,
    // 10:30, plus two years gives 28 February 2026, 10:30.
    const auto day = floor<days>(t);
    year_month_day ymd{day};
    ymd += std::chrono::years(years);
    if (!ymd.ok())
        ymd = year_month_day_last(ymd.year(), month_day_last(ymd.month()));
    return local_days(ymd) + (t - day);
}
}  // namespace

// The end is computed from StartTimerEx, so that member must stay declared before EndTimerEx.
// Until the setters are called, the tournament runs from now for two years.
TournamentStruct::TournamentStruct()
    : StartTimerEx(TimeParser::LocalNow()), EndTimerEx(AddYears(StartTimerEx, 2)) {}

void TournamentStruct::FireTournamentUpdateEvent() {
    OnTournamentUpdated.Raise(this, GenericEventArgs1<std::string>(tournamentId));
}

void TournamentStruct::setWinCount(std::int32_t v) {
    // A negative count is dropped without an event and the old one stays; an equal count does
    // raise one. The two setters below do the same.
    if (v < 0)
        return;
    winCount = v;
    FireTournamentUpdateEvent();
}

void TournamentStruct::setLoseCount(std::int32_t v) {
    if (v < 0)
        return;
    looseCount = v;
    FireTournamentUpdateEvent();
}

void TournamentStruct::setTotalGameCount(std::int32_t v) {
    if (v < 0)
        return;
    totalGame = v;
    FireTournamentUpdateEvent();
}

void TournamentStruct::SetJoinFee(std::int64_t v) {
    join_fee = v;
    FireTournamentUpdateEvent();
}

void TournamentStruct::setTime(std::int64_t seconds) {
    if (seconds < 0)
        return;
    StartTimerEx += std::chrono::seconds(seconds);
    FireTournamentUpdateEvent();
    ShellBadges::EnableTournament();
}

void TournamentStruct::setEndTime(std::int64_t seconds) {
    // Counted from the present moment, not from the start: 3600 ends it in an hour, and 0 or less
    // gives an end already reached.
    EndTimerEx = TimeParser::LocalNow() + std::chrono::seconds(seconds);
    FireTournamentUpdateEvent();
}

void TournamentStruct::setTournamentState(TournamentStateEnum s) {
    // Lets setState be called repeatedly: subscribers hear only of real changes.
    if (s == tournamentState)
        return;
    tournamentState = s;
    FireTournamentUpdateEvent();
}

void TournamentStruct::setState() {
    // Read once, so that start and end are measured against the same instant.
    const ClientDateTime now = TimeParser::LocalNow();
    const auto start = StartTimerEx - now;
    const auto end = EndTimerEx - now;
    const auto zero = std::chrono::milliseconds::zero();
    // Exactly three losses end it; a count past three does not.
    if (winCount >= totalGame || looseCount == 3) {
        // Results go before times: with totalGame 12, 4 wins and 3 losses the prize is due even
        // while the end is still ahead.
        setTournamentState(TournamentStateEnum::TO_BE_CLAIM);
    } else if (tournamentState == TournamentStateEnum::IN_PROGRESS) {
        // A running tournament leaves this state only by its end or, above, by its results; the
        // start time no longer matters.
        if (end <= zero)
            setTournamentState(TournamentStateEnum::TO_BE_CLAIM);
    } else if (start <= zero && end > zero) {
        setTournamentState(TournamentStateEnum::OPEN);
    } else {
        // Written before the state, because setTournamentState raises the event and its
        // subscribers may read the reason. If the state is already CLOSED, the reason is still
        // refreshed but no event follows. The end is tested first, so a tournament past its end
        // counts as over whatever its start.
        tournamentDisableReason = std::string(end <= zero    ? kOverReason
                                              : start > zero ? kNotStartedReason
                                                             : kOneAtATimeReason);
        setTournamentState(TournamentStateEnum::CLOSED);
    }
}

void TournamentStruct::parsePrizeData(std::string_view dataStr, std::string_view chestStr) {
    // Returns before the clear below, so an empty text keeps the prizes already read.
    if (dataStr.empty())
        return;
    // One chest type for the whole text; each tier gets a copy.
    const auto type = static_cast<EChestType>(Util::GetChestType(chestStr));
    prizeList.clear();
    for (std::string_view tier : SplitAt(dataStr, ';')) {
        PrizeStruct prize;
        prize.chestType = type;
        const auto fields = SplitAt(tier, ',');
        // From "3,10,2,1,50;5,20" the first tier needs 3 wins and gives 10 cards, 2 rare, 1 epic
        // and 50 gems; the second sets 5 wins and 20 cards and keeps the defaults for the rest.
        // Fields after the fifth are ignored.
        for (std::size_t i = 0; i < fields.size() && i < 5; ++i) {
            switch (i) {
                case 0:
                    prize.winRequired = ProtocolText::LenientInt32(fields[i]);
                    break;
                case 1:
                    prize.cardCount = ProtocolText::LenientInt32(fields[i]);
                    break;
                case 2:
                    prize.rareCount = ProtocolText::LenientInt32(fields[i]);
                    break;
                case 3:
                    prize.epicCount = ProtocolText::LenientInt32(fields[i]);
                    break;
                case 4:
                    prize.gemsCount = ProtocolText::LenientInt64(fields[i]);
                    break;
            }
        }
        prizeList.push_back(std::move(prize));
    }
    // Raised once, after the list is complete, so no subscriber sees it half filled.
    FireTournamentUpdateEvent();
}

void TournamentStruct::parseRoolList(std::string id, std::string url, std::string header,
                                     std::string desc) {
    // Adds to the end without clearing, checking for a repeated id or raising an event.
    ruleList.emplace_back(std::move(id), std::move(url), std::move(header), std::move(desc));
}

}  // namespace mavrel

/*
 * Gives posted requests about seats, cards, dealers and variations their protocol tasks.
 * AddDormantFamily registers one function per id; when called, it checks the payload, makes the
 * task, joins its success and error events to the client's and starts it. No listener slot is
 * filled here.
 */
#include "protocol/ProtocolText.h"
#include "protocol/match/DealerTasks.h"
#include "protocol/match/TableChoiceTasks.h"
#include "protocol/match/TrinkamRequestTasks.h"
#include "session/game/GameDispatchTable.h"

namespace mavrel {

namespace {

using Text1 = GenericMessage1<std::string>;
using Text2 = GenericMessage2<std::string, std::string>;
using Text3 = GenericMessage3<std::string, std::string, std::string>;

void StandUp(const GameWiring& w) {
    // The record must be exactly string, bool and 32-bit integer in this order; a wider integer
    // type is refused.
    const auto& d = w.Data<GenericMessage3<std::string, bool, std::int32_t>>();
    auto task = w.Make<PlayerStandUpTableTask>();
    w.Relay(task->OnPlayerStandUpFromTableSuccess, w.Self().OnPlayerStandUpFromTableSuccess);
    w.Relay(task->OnPlayerStandUpFromTableError, w.Self().OnPlayerStandUpFromTableError);
    task->StandUpFromTable(d.Data(), d.Data2(), d.Data3());
    task->Start();
}

void SelectSeat(const GameWiring& w) {
    const auto& d = w.Data<Text2>();
    auto task = w.Make<SelectDesiredSeatTask>();
    w.Relay(task->OnSelectDesiredSeatSuccess, w.Self().OnSelectDesiredSeatSuccess);
    w.Relay(task->OnSelectDesiredSeatError, w.Self().OnSelectDesiredSeatError);
    task->SelectDesiredSeat(d.Data(), d.Data2());
    task->Start();
}

void SeeCards(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<SeeMyCardsTask>();
    w.Relay(task->OnSeeMyCardsSuccess, w.Self().OnSeeMyCardsSuccess);
    w.Relay(task->OnSeeMyCardsError, w.Self().OnSeeMyCardsError);
    task->seeMyCards(d.Data());
    task->Start();
}

void TipDealer(const GameWiring& w) {
    const auto& d = w.Data<Text2>();
    auto task = w.Make<TipDealerTask>();
    w.Relay(task->OnTipDealerSuccess, w.Self().OnTipDealerSuccess);
    w.Relay(task->OnTipDealerError, w.Self().OnTipDealerError);
    task->TipDealer(d.Data(), d.Data2());
    task->Start();
}

void ChangeDealer(const GameWiring& w) {
    const auto& d = w.Data<Text3>();
    // Declared outside the try so that it can be used below; the 0 is never sent, because a failed
    // parse leaves by the throw.
    std::int32_t index = 0;
    try {
        // The index arrives as text. Parsing it before Make means a bad one leaves no task behind,
        // and the catch turns the parse error into a GameDispatchError: for a refused "x" it reads
        // dealer index "x" is not a whole number.
        index = ProtocolText::StrictInt32(d.Data3());
    } catch (const ProtocolParseError&) {
        throw GameDispatchError("dealer index \"" + d.Data3() + "\" is not a whole number");
    }
    auto task = w.Make<GameChangeDealerTask>();
    w.Relay(task->OnChangeDealerSuccess, w.Self().OnChangeDealerSuccess);
    w.Relay(task->OnChangeDealerError, w.Self().OnChangeDealerError);
    task->ChangeDealer(d.Data(), d.Data2(), index);
    task->Start();
}

// The rows above pass on payload values alone; this one puts the game component in front of the
// payload's text.
void VariationList(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<GetVariationModesTask>();
    w.Relay(task->OnGetVariationModeSuccess, w.Self().OnGetVariationModeSuccess);
    w.Relay(task->OnGetVariationModeError, w.Self().OnGetVariationModeError);
    task->getVariationList(w.Game(), d.Data());
    task->Start();
}

}  // namespace

// The rows of the dormant tasks: seats and cards of the three-card game,
// dealers, variations. None of their listeners is started at login; the
// bets, shows, side shows and variation joins stay with the engine, which
// drops them.
void AddDormantFamily(GameDispatchTable& table) {
    // Ids in kEngineIds, such as MSG_BET_SET or MSG_JOIN_VARIATION_TABLE, can't get a row here:
    // Add would throw while the table is being built.
    table.Add(MSG_STAND_UP, StandUp);
    table.Add(MSG_SELECT_DESIRED_SEAT, SelectSeat);
    table.Add(MSG_SEE_ZolviGame_CARDS, SeeCards);
    table.Add(MSG_TIP_DEALER, TipDealer);
    table.Add(MSG_CHANGE_DEALER, ChangeDealer);
    table.Add(MSG_GET_VARIATION_LIST, VariationList);
}

}  // namespace mavrel

/*
 * Turns each public request call into one message: the arguments are copied into a payload, and
 * the payload is posted under the request's id. The calling thread does no more than that, apart
 * from an occasional log line, and the matching row of the dispatch table does the rest later on
 * the network thread. The id and the exact types and order of the packed values together form the
 * agreement with that row. A change to a Pack call therefore has to be made on both sides.
 */
#include "device/Log.h"
#include "session/ZolviGameJabber.h"

namespace mavrel {

namespace {
using S = std::string;
// Chooses the GenericMessage class by the number of values and copies them into it. T is deduced
// from by-value parameters, so a const reference becomes a plain type and the payload holds no
// reference to the caller's data. For example a string, a bool and a 32-bit integer give
// GenericMessage3<std::string, bool, std::int32_t>.
template <class... T>
std::shared_ptr<MessageData> Pack(T... values) {
    // The choice is made at compile time, so only the matching branch is instantiated. The last
    // branch serves the eight values of SyncWithGameCenter; counts from five to seven would land
    // there too, so a request of such a size needs a branch of its own first.
    if constexpr (sizeof...(T) == 1)
        return std::make_shared<GenericMessage1<T...>>(std::move(values)...);
    else if constexpr (sizeof...(T) == 2)
        return std::make_shared<GenericMessage2<T...>>(std::move(values)...);
    else if constexpr (sizeof...(T) == 3)
        return std::make_shared<GenericMessage3<T...>>(std::move(values)...);
    else if constexpr (sizeof...(T) == 4)
        return std::make_shared<GenericMessage4<T...>>(std::move(values)...);
    else
        return std::make_shared<GenericMessage8<T...>>(std::move(values)...);
}
}  // namespace

// The table goes in as a Jid and the player as a string, which makes the payload a
// GenericMessage2<Jid, std::string>.
void ZolviGameJabber::PlayerInfo(const Jid& tableId, const S& player) {
    PostGame(MSG_GET_PLAYER_INFO, Pack(tableId, player));
}
void ZolviGameJabber::getChestInfo() {
    PostGame(MSG_GET_CHEST_INFO);
}
void ZolviGameJabber::openChest(const S& chest_id, const S& identifire) {
    // The log text is built before the post is tried, but it is written only if Post reports
    // success.
    PostGame(MSG_OPEN_CHEST, Pack(chest_id, identifire),
             "<color=green>  gameJabber : openChest </color>" + chest_id);
}
void ZolviGameJabber::unlockChest(const S& chest_id) {
    PostGame(MSG_START_UNLOCK, Pack(chest_id),
             "<color=green>  gameJabber : unlockChest </color>" + chest_id);
}
void ZolviGameJabber::InviteFriendToPrivateTable(const S& tableId, const S& frndList) {
    PostGame(MSG_INVITE_FRIENDS, Pack(tableId, frndList));
}
void ZolviGameJabber::CreateZolviGameTable(const TableData& data, const S& platform,
                                           const S& version) {
    // The whole TableData is copied, so the network thread works on the state the table had at the
    // moment of the call.
    PostGame(MSG_CREATE_TABLE, Pack(data, platform, version));
}
void ZolviGameJabber::SyncWithGoogle(const S& authToken, const S& platform, const S& Version) {
    PostGame(MSG_SYNC_GOOGLE, Pack(authToken, platform, Version));
}
void ZolviGameJabber::SyncWithGameCenter(const S& publicUrl, const S& timeStamp, const S& signature,
                                         const S& salt, const S& playerId, const S& platform,
                                         const S& Version, const S& bundleID) {
    // This is the largest payload here. All eight values have the same type, so a swapped pair
    // still compiles and shows up only in what the row reads.
    PostGame(MSG_SYNC_GAMECENTER,
             Pack(publicUrl, timeStamp, signature, salt, playerId, platform, Version, bundleID));
}
void ZolviGameJabber::AssociateFB(bool isLogOut, const S& authToken, const S& platform,
                                  const S& Version) {
    // The flag is packed first as a bool, followed by the three strings in the order of the
    // parameters.
    PostGame(MSG_ASSO_FB, Pack(isLogOut, authToken, platform, Version));
}
void ZolviGameJabber::JoinPublicTable(const S& platform, const TableData& tableData_) {
    // The packed order follows the parameters: platform, then table data.
    PostGame(MSG_JOIN_PUBLIC_TABLE, Pack(platform, tableData_));
}
void ZolviGameJabber::CancelJoinPublicTable(const S& cancel, const S& platform) {
    PostGame(MSG_CANCEL_JOIN_PUBLIC_TABLE, Pack(cancel, platform));
}
void ZolviGameJabber::JoinTournament(const S& level, const S& version) {
    PostGame(MSG_JOIN_TOURNAMENT, Pack(level, version));
}
void ZolviGameJabber::getLeaderBoard() {
    PostGame(MSG_GET_LEADER_BOARD);
}
void ZolviGameJabber::SendPacketForVideoComp(const AdEventType& adEvent, const S& platform) {
    // The event is converted by ReasonFor on the calling thread, so the payload holds the
    // converted value and not the AdEventType.
    PostGame(MSG_SEND_VIDEO_COMPLETED, Pack(VideoAdSeenNotifierTask::ReasonFor(adEvent), platform));
}
void ZolviGameJabber::getAchievementData() {
    PostGame(MSG_GET_ACHIEVEMENT_DATA);
}
void ZolviGameJabber::getClaimAchievement(const S& id, const S& platform, const S& version) {
    PostGame(MSG_CLAIM_ACHIEVEMENT_TASK, Pack(id, platform, version));
}
void ZolviGameJabber::getPlayerBetset(const S& tableId, const S& bet) {
    PostGame(MSG_BET_SET, Pack(tableId, bet));
}
void ZolviGameJabber::LeaveZolviGameTable(const S& tableId) {
    PostGame(MSG_LEAVE_TABLE, Pack(tableId));
}
void ZolviGameJabber::PlayerStandupFromTable(const S& tableId, bool now, std::int32_t set) {
    // The flag and the number keep their own types in the payload; turning either into text would
    // give a different message class.
    PostGame(MSG_STAND_UP, Pack(tableId, now, set));
}
void ZolviGameJabber::replyInviteToPrivateTable(const InviteReply& inviteReply) {
    // A single record is wrapped in GenericMessage1, which the row has to unwrap before it reaches
    // the fields.
    PostGame(MSG_REPLY_GAME_REQUEST, Pack(inviteReply));
}
void ZolviGameJabber::SelectMySeat(const S& tableId, const S& index) {
    PostGame(MSG_SELECT_DESIRED_SEAT, Pack(tableId, index));
}
void ZolviGameJabber::gameSideShow(const S& tableId, const S& bet) {
    PostGame(MSG_SIDE_SHOW_ZolviGame_CARDS, Pack(tableId, bet));
}
void ZolviGameJabber::gameShow(const S& tableId, const S& bet) {
    PostGame(MSG_SHOW_ZolviGame_CARDS, Pack(tableId, bet));
}
void ZolviGameJabber::SeeMyZolviGameCards(const S& tableId) {
    PostGame(MSG_SEE_ZolviGame_CARDS, Pack(tableId));
}
void ZolviGameJabber::getInvitationList() {
    PostGame(MSG_GET_INVITATIONLIST);
}
void ZolviGameJabber::getCharacterDetails() {
    PostGame(MSG_GET_CARD_DETAILS);
}
void ZolviGameJabber::getArenaDetails() {
    PostGame(MSG_GET_ARENA_DETAILS);
}
void ZolviGameJabber::getTutorialEnd() {
    PostGame(MSG_GET_TUTORIAL_END);
}
void ZolviGameJabber::getGameStuff() {
    PostGame(MSG_GET_GAME_STUFF);
}
void ZolviGameJabber::getGameMessage() {
    PostGame(MSG_GET_GAME_MESSAGE);
}
void ZolviGameJabber::cancelRematch(const Jid& tableId) {
    // The payload is a GenericMessage1<Jid>; packing the address as text would give a
    // GenericMessage1<std::string>, which is another type.
    PostGame(MSG_CANCEL_REMATCH, Pack(tableId));
}
void ZolviGameJabber::tipDealer(const S& tableId, const S& tipAmount) {
    PostGame(MSG_TIP_DEALER, Pack(tableId, tipAmount));
}
void ZolviGameJabber::changeDealer(const S& tableId, const S& dealerCost, const S& index) {
    PostGame(MSG_CHANGE_DEALER, Pack(tableId, dealerCost, index));
}
void ZolviGameJabber::setGameChatAction(const S& tableId, const S& playerId, const S& action) {
    PostGame(MSG_GAME_CHAT_ACTION, Pack(tableId, playerId, action));
}
void ZolviGameJabber::getDealerStoreHash() {
    PostGame(MSG_DEALER_STORE_HASH);
}
void ZolviGameJabber::getDealerStoreItems(const S& storeHash) {
    PostGame(MSG_DEALER_STORE_ITEMS, Pack(storeHash));
}
void ZolviGameJabber::getLeaderboardFriendTableInfo(const S& jabberId) {
    PostGame(MSG_FRIEND_TABLE_INFO, Pack(jabberId));
}
void ZolviGameJabber::getThemeStoreHash() {
    PostGame(MSG_GET_THEME_STORE_HASH);
}
void ZolviGameJabber::getThemeStoreItems(const S& themeHash) {
    PostGame(MSG_GET_THEME_STORE_ITEMS, Pack(themeHash));
}
void ZolviGameJabber::purchaseTheme(const S& tableId, std::int32_t index) {
    // The index stays a number, unlike the one in changeDealer, which is packed as a string.
    PostGame(MSG_PURCHASE_THEME, Pack(tableId, index));
}
void ZolviGameJabber::getInAppProductList(const S& platform) {
    PostGame(MSG_GET_INAPP_PRODUCTS_LIST, Pack(platform));
}
void ZolviGameJabber::getGiftsStoreHash() {
    PostGame(MSG_GET_GIFTS_STORE_HASH);
}
void ZolviGameJabber::getGiftsStoreItems(const S& giftsHash) {
    PostGame(MSG_GET_GIFTS_STORE_ITEMS, Pack(giftsHash));
}
void ZolviGameJabber::getVariationModes(const S& version) {
    PostGame(MSG_GET_VARIATION_LIST, Pack(version));
}
void ZolviGameJabber::joinVariationTable(const S& platform, const S& version) {
    PostGame(MSG_JOIN_VARIATION_TABLE, Pack(platform, version));
}
void ZolviGameJabber::selectVariation(const S& tableId, const S& variation, const S& platform,
                                      const S& version) {
    // The order is table, variation, platform, version. The four strings look alike to the
    // compiler, so the row depends on this order alone.
    PostGame(MSG_SELECT_VARIATION, Pack(tableId, variation, platform, version));
}
void ZolviGameJabber::sendSpawnPlayer(const Jid& tableId, const PlayerSpawnInfo& spawnInfo_) {
    // Pack copies the record, so reading spellType from the caller's record for the log line is
    // valid whichever argument is evaluated first.
    PostGame(MSG_SEND_PLAYER_SPAWN, Pack(tableId, spawnInfo_),
             "striker shot in jabber " + SpellTypeText(spawnInfo_.spellType));
}
void ZolviGameJabber::sendCharacterDestroyed(const Jid& tableId,
                                             const CharacterDestroyedInfo& spawnInfo_) {
    PostGame(MSG_SEND_CHARACTER_DESTROYED, Pack(tableId, spawnInfo_));
}
void ZolviGameJabber::sendSavedCharacter(const Jid& tableId,
                                         const SaveCharacterStruct& spawnInfo_) {
    // The log text is the same as for sendSpawnPlayer, so the two requests cannot be told apart in
    // the log by this line.
    PostGame(MSG_SAVE_CHARACTER, Pack(tableId, spawnInfo_),
             "striker shot in jabber " + SpellTypeText(spawnInfo_.spellType));
}
void ZolviGameJabber::sendSaveCharacter(const Jid& tableId, const SaveCharacterStruct& spawnInfo_) {
    // Forwards and does not post on its own, so both names send the same id and payload and a
    // change to one applies to both.
    sendSavedCharacter(tableId, spawnInfo_);
}
void ZolviGameJabber::gameSideShowReply(const ShowReplyData& data) {
    // The ShowReplyData record is packed whole, while gameSideShow and gameShow send the table and
    // the bet as two strings.
    PostGame(MSG_SIDESHOW_REPLY_ZolviGame_CARDS, Pack(data));
}
void ZolviGameJabber::buyGiftItem(const SendGiftInfo& sendGiftInfo) {
    PostGame(MSG_BUY_GIFT, Pack(sendGiftInfo));
}
void ZolviGameJabber::setTimeSyncToServer(const Jid& tableId, const S& time_) {
    PostGame(MSG_SEND_TIME_SYNC_SERVER, Pack(tableId, time_));
}
void ZolviGameJabber::setUpgradeCharacterToServer(const S& characterId) {
    PostGame(MSG_SEND_CHARACTER_UPGRADE, Pack(characterId));
}
void ZolviGameJabber::setBuySpellToServer(const Jid& tableId, std::int32_t diamondSpent) {
    // The amount is posted as given, next to the table's address; the slot purchase below has the
    // same payload type, so only the id separates the two.
    PostGame(MSG_SEND_BUY_SPELL, Pack(tableId, diamondSpent));
}
void ZolviGameJabber::setBuySaveCharSloToServer(const Jid& tableId, std::int32_t diamondSpent) {
    PostGame(MSG_SEND_BUY_SAVE_CHARACTER_SLOT, Pack(tableId, diamondSpent));
}
void ZolviGameJabber::PlayAgain(const Jid& tableId) {
    PostGame(MSG_PLAY_AGAIN, Pack(tableId));
}
void ZolviGameJabber::setPurchaseCharacterToServer(const ConsumeCharacterProductStruct& Info_) {
    // The record type alone makes up the payload, so a field added to it travels along without a
    // change here.
    PostGame(MSG_SEND_CHARACTER_PURCHASE, Pack(Info_));
}
void ZolviGameJabber::setPurchaseChestToServer(const ConsumeChestProductStruct& Info_) {
    PostGame(MSG_SEND_CHEST_PURCHASE, Pack(Info_));
}
void ZolviGameJabber::setConvertGemsToCoinsToServer(const PurchaseCoinFromGemsStruct& Info_) {
    PostGame(MSG_SEND_CHOIN_PURCHASE, Pack(Info_));
}
void ZolviGameJabber::setWatchVedioToServer(const S& plateform, const S& version) {
    PostGame(MSG_WATCH_VEDIO, Pack(plateform, version));
}
void ZolviGameJabber::sendCharacterSetToDefault(const S& defaultCardsStr) {
    // The cards are sent as the one string the caller supplies, and an empty string is posted as
    // well.
    PostGame(MSG_SEND_CHARACTER_TO_DEFAULT, Pack(defaultCardsStr));
}

}  // namespace mavrel

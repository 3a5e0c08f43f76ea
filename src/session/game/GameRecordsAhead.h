#pragma once

// The records of the request families whose tasks arrive family by family.
// The game client's events and request methods name them already; each
// family defines its records in its own files and includes them where it
// fills or reads them.
namespace mavrel {

struct AcheivementDetailInfoStruct;
struct AdEventType;
struct AdminMessageStruct;
struct ArenaChangedStruct;
struct CharacterDestroyedInfo;
struct ChestInfoTaskData;
struct CompleteAchievementInfoStruct;
struct ConsumeCharacterProductStruct;
struct ConsumeChestProductStruct;
struct GameCenterResponseData;
struct GameChatActionStruct;
struct GameDealerStoreStruct;
struct GameInvitationData;
struct GameStuffData;
struct GameStuffInfo;
struct GetArenaDetailStruct;
struct GetGameMessageStruct;
struct GetPlayerInfoTaskData;
struct InAppProductStruct;
struct LeaderboardItemInfo;
struct MoneyDistributionStruct;
struct OfferReceivedData;
struct OpenChestTaskData;
struct PlayerInfoData;
struct PlayerSpawnErrorInfo;
struct PurchaseCharacterErrorStruct;
struct PurchaseCoinFromGemsStruct;
struct SaveCharacterStruct;
struct SendGiftInfo;
struct SpellReceivedInfoStruct;
struct TournamentInfoStruct;
struct VirtualGiftsStore;
struct VirtualThemeStore;
struct ZolviGameButtonsOrderStruct;
struct ZolviGameLevelStruct;
struct ZolviGamePlayerTurnStruct;

}  // namespace mavrel

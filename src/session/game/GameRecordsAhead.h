#pragma once

// The records of the request families whose tasks arrive family by family.
// The game client's events and request methods name them already; each
// family defines its records in its own files and includes them where it
// fills or reads them. The meta-game's are here whole.
#include "protocol/meta/AchievementRecords.h"
#include "protocol/meta/ArenaRecords.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "protocol/meta/PurchaseRecords.h"
#include "protocol/meta/StoreRecords.h"
#include "protocol/meta/TournamentInfoListenerTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "records/PlayerInfoData.h"

namespace mavrel {

struct AdminMessageStruct;
struct CharacterDestroyedInfo;
struct GameCenterResponseData;
struct GameChatActionStruct;
struct GameInvitationData;
struct GameStuffData;
struct GameStuffInfo;
struct GetGameMessageStruct;
struct GetPlayerInfoTaskData;
struct LeaderboardItemInfo;
struct MoneyDistributionStruct;
struct PlayerSpawnErrorInfo;
struct SaveCharacterStruct;
struct SendGiftInfo;
struct SpellReceivedInfoStruct;
struct VirtualGiftsStore;
struct ZolviGameButtonsOrderStruct;
struct ZolviGameLevelStruct;
struct ZolviGamePlayerTurnStruct;

}  // namespace mavrel

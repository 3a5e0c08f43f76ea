#pragma once

// The records the game client's events and request methods name, from every
// request family.
#include "protocol/meta/AchievementRecords.h"
#include "protocol/meta/ArenaRecords.h"
#include "protocol/meta/ChestInfoTaskData.h"
#include "protocol/meta/GameCenterCheckTask.h"
#include "protocol/meta/GetInvitationListTask.h"
#include "protocol/meta/GiftStoreRecords.h"
#include "protocol/meta/InAppProductStruct.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "protocol/meta/PurchaseRecords.h"
#include "protocol/meta/StoreRecords.h"
#include "protocol/meta/TournamentInfoListenerTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "records/AdminMessageStruct.h"
#include "records/CharacterDestroyedInfo.h"
#include "records/GameChatActionStruct.h"
#include "records/GameStuffData.h"
#include "records/GetGameMessageStruct.h"
#include "records/GetPlayerInfoTaskData.h"
#include "records/LeaderboardItemInfo.h"
#include "records/MoneyDistributionStruct.h"
#include "records/PlayerInfoData.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/SaveCharacterStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/ZolviGameButtonsOrderStruct.h"
#include "records/ZolviGamePlayerTurnStruct.h"

namespace mavrel {

// The level list of the older table game: no task of the client fills it.
struct ZolviGameLevelStruct;

}  // namespace mavrel

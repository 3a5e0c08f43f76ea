#pragma once

#include "protocol/meta/GiftStoreRecords.h"
#include "records/CharacterDestroyedInfo.h"
#include "records/GameChatActionStruct.h"
#include "records/GameDealerInfo.h"
#include "records/GameStartStruct.h"
#include "records/GetPlayerInfoTaskData.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/PlayerSpawnInfo.h"
#include "records/SaveCharacterStruct.h"
#include "records/SeatInfoStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/TrinkamRecords.h"
#include "records/TutorialEventStruct.h"
#include "records/ZolviGamePlayerTurnStruct.h"
#include "records/ZolviGameResultStruct.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace mavrel {

// What one match event carries. Each kind has one alternative (or none,
// std::monostate); a handler that finds another is handed a fault by its
// producer and drops the event with a log line. Texts, boxed numbers and
// flags, the three-text arrays of the seat and money events, and the
// protocol's records.
using MatchPayload =
    std::variant<std::monostate, std::string, std::int32_t, bool, std::vector<std::string>,
                 PlayerAvatarData, SeatInfoStruct, ZolviGamePlayerTurnStruct, ZolviGameResultStruct,
                 GetPlayerInfoTaskData, GameChatActionStruct, PlayerSpawnErrorInfo, PlayerSpawnInfo,
                 SaveCharacterStruct, CharacterDestroyedInfo, SpellReceivedInfoStruct,
                 GameStartStruct, TutorialEventStruct, BootInfo, GameDealerInfo, RecvGiftInfo>;

}  // namespace mavrel

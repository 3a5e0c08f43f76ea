#pragma once

// The records of the requests the engine relays; they belong to the protocol
// tasks that produce them.

#include "protocol/meta/FriendVCardEventArgs.h"
#include "protocol/meta/GetPdmDataStruct.h"
#include "protocol/meta/PromotionalGame.h"
#include "protocol/meta/TournamentStruct.h"
#include "protocol/meta/VCardInfoStrt.h"

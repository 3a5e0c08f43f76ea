#pragma once

namespace mavrel {

// The battle starts: the push's arrival is the whole message.
struct GameStartStruct {};

}  // namespace mavrel

#include "session/FriendInfoFactory.h"

#include "session/GenderParser.h"

#include <charconv>

namespace mavrel {

FriendInfo FriendInfoFactory::Make(std::string name, std::string fbId, std::string jabberId,
                                   std::string hash, std::string status, Gender gender) {
    FriendInfo f;
    f.name_ = std::move(name);
    f.fbId_ = std::move(fbId);
    f.jabberId_ = std::move(jabberId);
    f.vcardhash_ = std::move(hash);
    f.Status = std::move(status);
    f.Gender = gender;
    return f;
}

FriendInfo FriendInfoFactory::Make(std::string name, std::string fbId, std::string jabberId,
                                   std::string hash, std::string status, std::string_view gender) {
    return Make(std::move(name), std::move(fbId), std::move(jabberId), std::move(hash),
                std::move(status), GenderParser::GetGenderFromString(gender));
}

void FriendInfoFactory::SetMoney(FriendInfo& info, std::string_view moneyStr) {
    std::int64_t value = 0;
    const char* end = moneyStr.data() + moneyStr.size();
    auto [ptr, ec] = std::from_chars(moneyStr.data(), end, value);
    SetMoney(info, ec == std::errc() && ptr == end && !moneyStr.empty() ? value : 0);
}

}  // namespace mavrel

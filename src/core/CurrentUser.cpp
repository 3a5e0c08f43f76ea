#include "core/CurrentUser.h"

#include "core/AppSettings.h"
#include "device/Log.h"

namespace mavrel {

CurrentUser::CurrentUser(mavrel::Gender gender, std::string_view name, std::string_view id,
                         std::string_view address) {
    // Run from here, not from Friend's constructor, so the name step reaches
    // this class's setter and Friend's own name stays unset.
    Init(gender, name, id, address);
    SetFriendName(name);
    SetLevel(1);
    maxLevel_ = 21;
    totalAmritAllowed = 21;
    if (!id.empty())
        AppSettings::SetDeckCharacterUser(id);
}

std::string CurrentUser::FriendName() const {
    return name_.empty() ? Friend::FriendName() : name_;
}

void CurrentUser::SetFriendName(std::string_view name) {
    name_ = name;
    Log::Errorf("Inside Current User : Updating Name : {}", name);
    NotifyPropertyChanged("FriendName");
}

void CurrentUser::SetLevel(int v) {
    Log::Errorf("Level of current user updated : old Level : {} new Level : {}", level_, v);
    Store(level_, v, "Level");
}

}  // namespace mavrel

#pragma once

#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>
#include <vector>

namespace mavrel {

class XmppLoginTask;

// One field of a registration form the server sends.
struct FormEleInfo {
    std::string iType;
    std::string iVar;
    std::string iLabel;
    std::string iValue;
};

// A registration form: its fields, the login that got it and the captcha
// field among them.
struct CaptchaRegisterListEventArgs : EventArgs {
    CaptchaRegisterListEventArgs(std::vector<FormEleInfo> fields, XmppLoginTask* login,
                                 FormEleInfo captcha)
        : formEleInfoList(std::move(fields)), logintask(login), captchaInfo(std::move(captcha)) {}

    std::vector<FormEleInfo> formEleInfoList;
    XmppLoginTask* logintask;
    FormEleInfo captchaInfo;
};

struct RegisterQueryErrorEventArgs : EventArgs {
    RegisterQueryErrorEventArgs(Jid j, std::string error)
        : jid(std::move(j)), errorStr(std::move(error)) {}

    Jid jid;
    std::string errorStr;
};

// Credentials a registration returned; never logged.
struct RegisterQueryUpdateEventArgs : EventArgs {
    RegisterQueryUpdateEventArgs(Jid j, std::string user, std::string pass)
        : jid(std::move(j)), usernmae(std::move(user)), password(std::move(pass)) {}

    Jid jid;
    std::string usernmae;
    std::string password;
};

}  // namespace mavrel

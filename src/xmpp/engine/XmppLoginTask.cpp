#include "xmpp/engine/XmppLoginTask.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/engine/XmppEngineImpl.h"
#include "xmpp/xml/XmlText.h"

namespace mavrel {

namespace {

// The element held the credential in its texts.
void WipeTexts(XmlElement& element) {
    for (XmlChild* c = element.FirstChild(); c != nullptr; c = c->NextChild()) {
        if (c->IsText()) {
            c->AsText()->Wipe();
        } else {
            WipeTexts(*c->AsElement());
        }
    }
}

}  // namespace

XmppLoginTask::XmppLoginTask(XmppEngineImpl* engine, bool doRegister)
    : pctx_(engine), register_(doRegister) {}

XmppLoginTask::~XmppLoginTask() {
    if (sasl_mech_)
        sasl_mech_->ForgetSecrets();
}

void XmppLoginTask::IncomingStanza(const XmlElement* element, bool isStart) {
    pelStanza_ = element;
    isStart_ = isStart;
    Advance();
    pelStanza_ = nullptr;
    isStart_ = false;
}

void XmppLoginTask::OutgoingStanza(const XmlElement& element) {
    pvecQueuedStanzas_.push_back(std::make_unique<XmlElement>(element));
}

void XmppLoginTask::Failure(XmppError reason) {
    state_ = LOGINSTATE_DONE;
    pvecQueuedStanzas_.clear();
    pctx_->SignalError(reason, 0);
}

bool XmppLoginTask::Advance() {
    for (;;) {
        switch (state_) {
            case LOGINSTATE_INIT:
                pctx_->RaiseReset();
                pctx_->InternalSendStart(pctx_->GetUser().Domain());
                state_ = LOGINSTATE_AUTH_INIT;
                continue;
            case LOGINSTATE_AUTH_INIT: {
                sasl_mech_ = pctx_->GetSaslMechanism("PLAIN");
                std::unique_ptr<XmlElement> auth =
                    sasl_mech_ ? sasl_mech_->StartSaslAuth() : nullptr;
                if (!auth) {
                    Failure(ERROR_AUTH);
                    return false;
                }
                pctx_->InternalSendStanza(*auth);
                // Printed: nothing else needs the secret any more.
                WipeTexts(*auth);
                sasl_mech_->ForgetSecrets();
                if (pctx_->sasl_handler_)
                    pctx_->sasl_handler_->ForgetSecrets();
                state_ = LOGINSTATE_AUTH_SENT;
                continue;
            }
            case LOGINSTATE_AUTH_SENT:
                if (pelStanza_ == nullptr)
                    return true;
                if (!isStart_ || !HandleStartStream(*pelStanza_)) {
                    Failure(ERROR_VERSION);
                    return false;
                }
                state_ = LOGINSTATE_AUTH_SUCCESS;
                return true;
            case LOGINSTATE_AUTH_SUCCESS: {
                if (pelStanza_ == nullptr)
                    return true;
                const XmlElement& answer = *pelStanza_;
                // The server may accept with any element of the SASL
                // namespace, but "failure" there is its refusal, as is any
                // element of another namespace.
                const bool accepted = answer.Name().Namespace() == XmppConstants::ns_sasl_ &&
                                      answer.Name() != XmppConstants::QN_SASL_FAILURE;
                if (!accepted) {
                    Failure(answer.FirstNamed(XmppConstants::QN_MISSING_USERNAME) != nullptr
                                ? ERROR_MISSING_USERNAME
                                : ERROR_UNAUTHORIZED);
                    return false;
                }
                if (const XmlElement* jid = answer.FirstNamed(XmppConstants::QN_SASL_JID)) {
                    fullJid_ = Jid(jid->BodyText());
                } else {
                    fullJid_ = Jid();
                }
                pctx_->SignalBound(fullJid_);
                FlushQueuedStanzas();
                state_ = LOGINSTATE_DONE;
                return true;
            }
            case LOGINSTATE_TLS_INIT:
                Failure(ERROR_TLS);
                return false;
            case LOGINSTATE_DONE:
            default:
                return false;
        }
    }
}

bool XmppLoginTask::HandleStartStream(const XmlElement& element) {
    if (element.Name() != XmppConstants::QN_STREAM_STREAM)
        return false;
    if (element.Attr(XmppConstants::QN_VERSION) != "1.0")
        return false;
    if (!element.HasAttr(XmppConstants::QN_ID))
        return false;
    streamId_ = element.Attr(XmppConstants::QN_ID);
    return true;
}

void XmppLoginTask::FlushQueuedStanzas() {
    for (const auto& stanza : pvecQueuedStanzas_) {
        pctx_->InternalSendStanza(*stanza);
    }
    pvecQueuedStanzas_.clear();
}

}  // namespace mavrel

/*
 * Passes the base its matching rule: a query element in kNamespace, sets only.
 */
#include "protocol/meta/UpdateCardListener.h"

namespace mavrel {

UpdateCardListener::UpdateCardListener(Task* parent)
    : ProtocolListenerTask(parent, QName(true, kNamespace, "query"), Claim::SetOnly, Ack::OnStep,
                           ParseWhen::OnClaim) {}

}  // namespace mavrel

/*
 * Hands a store receipt to the game connection together with the device id and platform name.
 */
#include "platform/PaymentReceipt.h"

#include "app/MainApp.h"
#include "core/AppData.h"
#include "core/platform/DeviceHelper.h"
#include "xmpp/Base64.h"

namespace mavrel {

void SendPaymentReceiptToServer(MainApp& app, const std::string& productId,
                                const std::string& receipt, const std::string& signature) {
    ZolviGameJabber* jabber = app.GetJabber();
    // With no connection object nothing is sent, and the caller gets no result to tell it so.
    if (jabber == nullptr)
        return;
    // Only the receipt is Base64-encoded here; the product id and signature go as passed in.
    jabber->SendPaymentReceiptToServer(DeviceHelper::GetDeviceId(), std::string(AppData::PLATFORM),
                                       productId, Base64::encodeToString(receipt, false), "v3",
                                       signature);
}

}  // namespace mavrel

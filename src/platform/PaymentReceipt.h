#pragma once

#include <string>

namespace mavrel {

class MainApp;

// Sends a store purchase's receipt to the game server through the
// controller's connection: the purchase data as Base64 of its bytes, the
// device id, the platform tag, the receipt version "v3" and the signature;
// the product id stays with the request for its reply. Dropped when the
// controller has no connection.
void SendPaymentReceiptToServer(MainApp& app, const std::string& productId,
                                const std::string& receipt, const std::string& signature);

}  // namespace mavrel

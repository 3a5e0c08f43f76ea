#include "devserver/BundledServer.h"

#include "devserver/MetaFamily.h"
#include "devserver/SocialFamily.h"

namespace mavrel {

BundledServer::BundledServer(std::uint16_t httpPort)
    : login(server), tables(server), battles(server, tables, Battles(bundles, httpPort)) {
    // Installed after the login family, whose least answers they replace.
    MetaFamilyOptions meta;
    meta.walletAfterLogin = true;
    MetaFamily::InstallWith(server, DevServerOptions{}.gameDomain, meta);
    SocialFamily::Install(server, DevServerOptions{}.gameDomain);
}

BundledServer::~BundledServer() {
    Stop();
}

void BundledServer::Stop() {
    server.Stop();
    bundles.Stop();
}

BattleFamilyOptions BundledServer::Battles(BundleService& bundles, std::uint16_t httpPort) {
    bundles.Start(httpPort);
    BattleFamilyOptions options;
    // The client's battle tells its own units from the opponent's by the
    // owner's bare address.
    options.addressPlayers = true;
    // The scripted opponent deploys the Scout of its own seat, which the
    // client's battle knows; the fixture's default element is not in it.
    options.opponentElement = "102";
    options.bundleUrl = bundles.Url();
    return options;
}

}  // namespace mavrel

#include "devserver/BundleService.h"

#include "devserver/BundleFiles.h"
#include "devserver/DevServerFixture.h"

namespace mavrel {

namespace {

std::map<std::string, std::string> Served() {
    std::map<std::string, std::string> served;
    for (auto& [name, bytes] : BundleFiles::FromCatalogue(DevServerFixture("battle/catalogue.xml")))
        served.emplace(std::string(BundleService::kFolder) + "/" + name, std::move(bytes));
    return served;
}

}  // namespace

BundleService::BundleService() : http_(Served()) {}

}  // namespace mavrel

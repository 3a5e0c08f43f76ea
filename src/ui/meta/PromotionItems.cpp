/*
 * Fills a promotion tile from the server's promotion record and the store's product details, and
 * acts on its tap. The tile's index must be set before setPromoImg, because the names of both
 * cache files come from it. A picture is taken from those files when the saved address matches,
 * otherwise it is downloaded and applied in a callback, possibly after the tile is gone. The prize
 * box below keeps its counts apart from its labels, so they can be set before it has started.
 */
#include "ui/meta/PromotionItems.h"

#include "app/PictureCache.h"
#include "core/media/ImageHelper.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/HttpClient.h"
#include "device/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/DeepLink.h"
#include "protocol/meta/InAppProductStruct.h"
#include "ui/meta/MetaWidgets.h"

#include <algorithm>
#include <span>
#include <system_error>

namespace mavrel {

namespace {

// One client shared by all tiles, made at the first download. Its cap on the response size is the
// same limit that is used for reading a cached picture back.
HttpClient& Http() {
    static HttpClient client([] {
        HttpOptions options;
        options.maxResponseBytes = ImageHelper::kMaxDownloadBytes;
        return options;
    }());
    return client;
}

// A view, not a copy: the string must outlive the span.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::filesystem::path PromotionItems::PicturePath() const {
    return DataFolder::Path() / ("promo" + std::to_string(index_) + ".png");
}

std::filesystem::path PromotionItems::AddressPath() const {
    return DataFolder::Path() / ("promo" + std::to_string(index_) + ".txt");
}

void PromotionItems::setPromoImg(const InAppPromoInfoStruct& info) {
    purchaseState = info.purchaseState;
    actionUrl = info.actionUrl;
    // Without an action link the tile gets neither picture nor bought mark; the purchase state and
    // the empty link are stored already.
    if (actionUrl.empty())
        return;
    loadandApplytexture(info.imgUrl);
    if (purchaseState)
        setPurchaseStateUI();
}

void PromotionItems::setValues(const SkuDetails& sku) {
    productId = sku.Sku;
    meta::SetText(promoCost, sku.Price);
    meta::Show(promoCostBase, true);
}

// Sets the flag together with the mark, so that later taps show the notice instead of following
// the link.
void PromotionItems::setPurchaseStateUI() {
    meta::Show(purchasedImg, true);
    purchaseState = true;
}

void PromotionItems::onPromoButtonClick() {
    if (!actionUrl.empty()) {
        if (purchaseState)
            meta::Toast("Offer is already consumed ");
        else if (auto* links = DeepLink::Instance())
            links->PerformDeepLinkOnUrl(actionUrl);
    }
    // Logged for each tap, also when the offer is consumed or there is no link to follow.
    meta::Analytic().LogOfferClicked();
}

void PromotionItems::Apply(const std::string& bytes) {
    // Bytes that give no sprite leave the present picture in place.
    if (auto sprite = ImageHelper::getSpriteFromByteArray(Bytes(bytes)))
        meta::SetSprite(promoImg, sprite);
}

void PromotionItems::loadandApplytexture(const std::string& address) {
    std::error_code ec;
    const auto picture = PicturePath();
    const auto saved = AddressPath();
    try {
        // A hit needs both files and an equal address. Tile 2 compares promo2.txt with the address
        // and then shows promo2.png. An exception while reading is logged and the code goes on to
        // the download.
        if (std::filesystem::exists(picture, ec) && std::filesystem::exists(saved, ec) &&
            files::ReadAll(saved) == address) {
            Apply(files::ReadAll(picture, ImageHelper::kMaxDownloadBytes));
            return;
        }
    } catch (const std::exception& e) {
        Log::Errorf("promotions: cached picture unreadable: {}", e.what());
    }
    // Promotion pictures come from the server's addresses: only web
    // addresses are fetched, never a local file.
    if (!PictureCache::IsWebAddress(address)) {
        Log::Error("promotions: a picture address that is no web address is not fetched");
        return;
    }
    // The callback holds a Ref instead of the bare pointer, since the tile may be destroyed before
    // the answer arrives.
    engine::Ref<PromotionItems> self(this);
    Http().Get(address, [self, address, picture, saved](const HttpResult& result) {
        auto* tile = self.Get();
        // A failed download leaves the picture and the cache as they were.
        if (tile == nullptr || !result.ok || !ImageHelper::LooksLikeImage(Bytes(result.body)))
            return;
        try {
            // The picture is written first: if that throws, the address file is not touched, and
            // the new address is not paired with the old picture.
            files::WriteAllAtomic(picture, result.body);
            files::WriteAllAtomic(saved, address);
        } catch (const std::exception& e) {
            Log::Errorf("promotions: picture not saved: {}", e.what());
        }
        // Reached after a failed save too; the tile then shows the picture without having it
        // cached.
        tile->Apply(result.body);
    });
}

// Negative counts become 0, so -3 epic cards read "0 epic".
void PrizeInfoScript::Initialize(int epicCountValue, int rareCountValue, int commonCountValue) {
    epicCount = std::max(0, epicCountValue);
    rareCount = std::max(0, rareCountValue);
    commonCount = std::max(0, commonCountValue);
    Refresh();
}

void PrizeInfoScript::Refresh() {
    // Before OnStart the counts are only stored; OnStart sets the flag and then writes them to the
    // labels.
    if (!isStartCalled)
        return;
    meta::SetText(epicCountText, std::to_string(epicCount) + " epic");
    meta::SetText(rareCountText, std::to_string(rareCount) + " rare");
    meta::SetText(commonCountText, std::to_string(commonCount) + " common");
}

}  // namespace mavrel

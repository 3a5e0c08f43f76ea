#pragma once

#include "platform/Purchase.h"

#include <map>
#include <string>
#include <vector>

namespace mavrel {

// The result of one inventory query: the product details and the owned
// purchases, each under its SKU. Should the store list a SKU twice, the first
// record stays.
class Inventory {
public:
    Inventory(const std::vector<Purchase>& purchases, const std::vector<SkuDetails>& skus) {
        for (const auto& p : purchases)
            _purchaseMap.try_emplace(p.Sku, p);
        for (const auto& s : skus)
            _skuMap.try_emplace(s.Sku, s);
    }

    const SkuDetails* GetSkuDetails(const std::string& sku) const {
        auto it = _skuMap.find(sku);
        return it != _skuMap.end() ? &it->second : nullptr;
    }
    const Purchase* GetPurchase(const std::string& sku) const {
        auto it = _purchaseMap.find(sku);
        return it != _purchaseMap.end() ? &it->second : nullptr;
    }
    bool HasPurchase(const std::string& sku) const { return _purchaseMap.count(sku) != 0; }
    void ErasePurchase(const std::string& sku) { _purchaseMap.erase(sku); }

    std::map<std::string, SkuDetails> _skuMap;
    std::map<std::string, Purchase> _purchaseMap;
};

}  // namespace mavrel

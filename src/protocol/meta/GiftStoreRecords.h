#pragma once

#include "protocol/meta/ObservableRecord.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

// A gift on sale. Setters raise PropertyChanged with the property's name; the
// constructor stores without raising.
class VirtualGift : public ObservableRecord {
public:
    VirtualGift(std::string name, std::string cost, std::int32_t imageIndex)
        : name_(std::move(name)), cost_(std::move(cost)), imageIndex_(imageIndex) {}

    const std::string& GiftName() const { return name_; }
    const std::string& GiftCost() const { return cost_; }
    std::int32_t GiftIndex() const { return imageIndex_; }
    void SetGiftName(std::string v) { Store(name_, std::move(v), "GiftName"); }
    void SetGiftCost(std::string v) { Store(cost_, std::move(v), "GiftCost"); }
    void SetGiftIndex(std::int32_t v) { Store(imageIndex_, v, "GiftIndex"); }

private:
    std::string name_;
    std::string cost_;
    std::int32_t imageIndex_;
};

// The gifts of one category. It takes the index of its first gift with an
// index as its own.
class VirtualGiftCategory : public ObservableRecord {
public:
    explicit VirtualGiftCategory(std::string name) {
        SetCategoryName(std::move(name));
        SetIsSelected(false);
    }

    const std::string& CategoryName() const { return categoryName_; }
    std::int32_t CategoryIndex() const { return imageIndex_; }
    bool IsSelected() const { return isSelected_; }
    void SetCategoryName(std::string v) { Store(categoryName_, std::move(v), "CategoryName"); }
    void SetCategoryIndex(std::int32_t v) { Store(imageIndex_, v, "CategoryIndex"); }
    void SetIsSelected(bool v) { Store(isSelected_, v, "IsSelected"); }

    // Ignores no gift and a gift already here.
    void addVirtualItem(std::shared_ptr<VirtualGift> gift) {
        if (!gift ||
            std::find(virtualItems_.begin(), virtualItems_.end(), gift) != virtualItems_.end())
            return;
        if (imageIndex_ == -1)
            imageIndex_ = gift->GiftIndex();
        virtualItems_.push_back(std::move(gift));
    }
    std::vector<std::shared_ptr<VirtualGift>> getVirtualItems() const { return virtualItems_; }

private:
    std::string categoryName_;
    std::int32_t imageIndex_ = -1;
    std::vector<std::shared_ptr<VirtualGift>> virtualItems_;
    bool isSelected_ = false;
};

// The gift catalogue by category.
class VirtualGiftsStore {
public:
    static constexpr int GIFTS_ICON_WIDTH = 96;
    static constexpr int GIFTS_ICON_HEIGHT = 96;

    const std::vector<std::shared_ptr<VirtualGiftCategory>>& getVirtualItemsStore() const {
        return virtualItemsStore_;
    }
    // Ignores no category and a category already here.
    void addVirtualItemCategory(std::shared_ptr<VirtualGiftCategory> category) {
        if (!category || std::find(virtualItemsStore_.begin(), virtualItemsStore_.end(),
                                   category) != virtualItemsStore_.end())
            return;
        virtualItemsStore_.push_back(std::move(category));
    }
    std::int32_t getIconsPerRow() const { return iconsPerRow_; }
    void setIconsPerRow(std::int32_t v) { iconsPerRow_ = v; }
    const std::string& getImageUrl() const { return imageUrl_; }
    void setImageUrl(std::string v) { imageUrl_ = std::move(v); }

    // The cost of the first gift with that index; "0" when none has it.
    std::string GetGiftCost(int index) const {
        for (const auto& category : virtualItemsStore_) {
            for (const auto& gift : category->getVirtualItems()) {
                if (gift->GiftIndex() == index)
                    return gift->GiftCost();
            }
        }
        return "0";
    }

private:
    std::vector<std::shared_ptr<VirtualGiftCategory>> virtualItemsStore_;
    std::int32_t iconsPerRow_ = 0;
    std::string imageUrl_;
};

// A gift bought for one or more players at a table.
class SendGiftInfo {
public:
    SendGiftInfo(std::string tableId, std::string giftIndex, std::string giftCost)
        : tableId_(std::move(tableId)),
          giftIndex_(std::move(giftIndex)),
          giftCost_(std::move(giftCost)) {}

    void addToId(std::string id) { toIds_.push_back(std::move(id)); }
    const std::string& getTableId() const { return tableId_; }
    std::vector<std::string>& getToIds() { return toIds_; }
    const std::string& getGiftIndex() const { return giftIndex_; }
    const std::string& getGiftCost() const { return giftCost_; }

private:
    std::string tableId_;
    std::vector<std::string> toIds_;
    std::string giftIndex_;
    std::string giftCost_;
};

// A gift another player sent at the table.
class RecvGiftInfo {
public:
    RecvGiftInfo(std::string from, std::string to, std::int32_t index)
        : fromId_(std::move(from)), toId_(std::move(to)), giftIndex_(index) {}

    const std::string& getFromId() const { return fromId_; }
    const std::string& getToId() const { return toId_; }
    std::int32_t getGiftIndex() const { return giftIndex_; }

private:
    std::string fromId_;
    std::string toId_;
    std::int32_t giftIndex_;
};

}  // namespace mavrel

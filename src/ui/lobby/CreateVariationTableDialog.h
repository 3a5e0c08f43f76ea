#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "records/VariationRecords.h"

#include <functional>
#include <string>
#include <vector>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// One item of the variation list: a title that opens and closes; the
// closing item has no question mark.
class variationItemUI : public engine::Component {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::GameObject> questionMark;
    bool expandedState = false;
    int index = 0;

    void setTitle(const std::string& text);
    void setDescription(const std::string&) {}
    void makeButtonUnclikable() {}
    // Closes the other open item, then opens or closes this one.
    void OnClick();
    void onAnimationOver() { OnClick(); }
};

// The dialog that lists the game variations the server offers, one item per
// variation and a closing "MORE COMING SOON..." item, with at most one item
// open. It waits, a frame at a time, for the controller's variation list and
// rebuilds the list each time it opens; closing it destroys the items. Its
// join only shows the scene-loading overlay and closes. Main thread.
class CreateVariationTableDialog : public engine::Component {
public:
    static constexpr const char* kClosingItem = "MORE COMING SOON...";

    engine::Ref<engine::GameObject> variationHolder;
    // The template of one item.
    std::string variationItemPre = "VariationItem";
    engine::Ref<engine::GameObject> goCheckBox;
    engine::Ref<engine::GameObject> joinButton;
    bool showVariations = false;
    // Where the list comes from: the controller's list, none until it came.
    std::function<const std::vector<Variation>*()> variationSource;

    CreateVariationTableDialog();

    void initVariations();
    void onDummyBGClicked();
    void OnjoinVariationTableClick();
    void OnCloseButtonPressed() { Object().SetActive(false); }
    void deactivateVariations() { Object().SetActive(false); }
    void OnShowVariationPressed();
    void setCheckBoxState(bool checked);
    void addNewVariationInList(const Variation& variation, int index);
    void addDummyVariationInList(const Variation& variation, int index);

    // Closes every open item under `holder` but the closing one and
    // `except`.
    static void CollapseOthers(engine::GameObject& holder, const variationItemUI* except);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    variationItemUI* AddItem(const Variation& variation, int index);
    engine::Routine LoadVariations();
    engine::Routine Collapse();
};

}  // namespace mavrel

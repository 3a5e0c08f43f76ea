/*
 * Fills the variation dialog with items and keeps at most one of them open. Enabling the dialog
 * starts a routine that polls variationSource until it yields a list, then adds one item per entry
 * and the closing item after them; disabling destroys the items again. Collapsing relies on that
 * order, because it recognises the closing item only by its being the last child of the holder.
 */
#include "ui/lobby/CreateVariationTableDialog.h"

#include "app/MainApp.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace mavrel {

namespace {

constexpr double kCollapseSeconds = 0.5;

// The holder is passed as a Ref and looked up when the routine runs, so a null result just skips
// the collapse. The except pointer is only compared by address, never dereferenced.
engine::Routine CollapseThenWait(engine::Ref<engine::GameObject> holder,
                                 const variationItemUI* except) {
    if (auto* h = holder.Get())
        CreateVariationTableDialog::CollapseOthers(*h, except);
    co_await engine::WaitSeconds(kCollapseSeconds);
}

}  // namespace

void variationItemUI::setTitle(const std::string& text) {
    if (auto* label = title.Get())
        label->text = text;
}

void variationItemUI::OnClick() {
    // Passing this item as the exception keeps the collapse from undoing the flip below, whichever
    // of the two takes effect first.
    StartRoutine(CollapseThenWait(Object().Parent(), this), "collapseSiblings");
    expandedState = !expandedState;
}

// The default source reads the controller afresh on each call, so a controller or list that
// appears while the dialog is already waiting is still picked up.
CreateVariationTableDialog::CreateVariationTableDialog()
    : variationSource([]() -> const std::vector<Variation>* {
          auto* controller = MainApp::m_mainApp;
          return controller != nullptr ? controller->VariationList() : nullptr;
      }) {}

void CreateVariationTableDialog::CollapseOthers(engine::GameObject& holder,
                                                const variationItemUI* except) {
    const auto& items = holder.Children();
    // Stops one short of the end to leave out the closing item: with four children it visits 0, 1
    // and 2. Writing i + 1 < size() instead of i < size() - 1 matters for an empty holder, where
    // the unsigned subtraction would wrap round to a huge count.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        auto* item = items[i]->GetComponent<variationItemUI>();
        if (item != nullptr && item != except && item->expandedState)
            item->expandedState = false;
    }
}

void CreateVariationTableDialog::OnEnable() {
    initVariations();
}

void CreateVariationTableDialog::OnDisable() {
    auto* holder = variationHolder.Get();
    if (holder == nullptr)
        return;
    for (auto* item : holder->Children())
        GetEngine().Destroy(*item);
}

void CreateVariationTableDialog::initVariations() {
    StartRoutine(LoadVariations(), "initVariations");
}

engine::Routine CreateVariationTableDialog::LoadVariations() {
    const std::vector<Variation>* list = nullptr;
    // Null means the list has not come yet; an empty list ends the wait and leaves just the
    // closing item. Nothing below suspends again, so the pointer is used up in the same step that
    // fetched it.
    while ((list = variationSource ? variationSource() : nullptr) == nullptr)
        co_await engine::NextFrame();
    int index = 0;
    for (const auto& variation : *list)
        addNewVariationInList(variation, index++);
    Variation closing;
    closing.m_variationName = kClosingItem;
    // After the loop, index equals the number of variations, so three variations take 0 to 2 and
    // the closing item 3.
    addDummyVariationInList(closing, index);
    if (auto* holder = variationHolder.Get()) {
        if (auto* layout = holder->GetComponent<engine::GridLayout>())
            layout->Arrange();
    }
}

// Returns null when there is no holder or the template yields no object, and both callers then
// skip their own additions. A template without the item component gets one here.
variationItemUI* CreateVariationTableDialog::AddItem(const Variation& variation, int index) {
    auto* holder = variationHolder.Get();
    if (holder == nullptr)
        return nullptr;
    auto* object = GetEngine().Instantiate(variationItemPre, holder);
    if (object == nullptr)
        return nullptr;
    object->GetTransform().localScale = engine::Vector3::One();
    auto* item = object->GetComponent<variationItemUI>();
    if (item == nullptr)
        item = &object->AddComponent<variationItemUI>();
    item->setTitle(variation.m_variationName);
    item->index = index;
    object->SetActive(true);
    return item;
}

void CreateVariationTableDialog::addNewVariationInList(const Variation& variation, int index) {
    if (auto* item = AddItem(variation, index))
        item->setDescription(variation.m_variationDescription);
}

void CreateVariationTableDialog::addDummyVariationInList(const Variation& variation, int index) {
    auto* item = AddItem(variation, index);
    if (item == nullptr)
        return;
    item->makeButtonUnclikable();
    if (auto* mark = item->questionMark.Get())
        mark->SetActive(false);
}

void CreateVariationTableDialog::onDummyBGClicked() {
    StartRoutine(Collapse(), "collapseVariations");
}

// With no exception given, every open item except the last child closes.
engine::Routine CreateVariationTableDialog::Collapse() {
    return CollapseThenWait(variationHolder, nullptr);
}

void CreateVariationTableDialog::OnjoinVariationTableClick() {
    auto* controller = MainApp::m_mainApp;
    if (controller != nullptr && controller->IsLoggedIn())
        Util::ShowSceneLoadingDialog();
    // The dialog closes even when no one is logged in; just the overlay depends on the login.
    Object().SetActive(false);
}

void CreateVariationTableDialog::OnShowVariationPressed() {
    showVariations = !showVariations;
    setCheckBoxState(showVariations);
}

void CreateVariationTableDialog::setCheckBoxState(bool checked) {
    auto* box = goCheckBox.Get();
    auto* image = box != nullptr ? box->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr)
        return;
    const char* name = checked ? "Checked" : "Unchecked";
    auto sprite = GetEngine().GetResources().GetSprite(name);
    // A missing sprite is replaced by one without a picture but with the same name, so the image
    // still tells checked from unchecked.
    if (sprite == nullptr)
        sprite = engine::Sprite::Create(nullptr, {}, {0.5f, 0.5f}, name);
    image->sprite = std::move(sprite);
}

}  // namespace mavrel

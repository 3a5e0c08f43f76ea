/*
 * Fills the information box from the level record of the table's boot amount and moves the box in
 * and out. The values are written once at the start, while each enabling runs SlideIn; close runs
 * SlideOut, which ends by deactivating the dialog. A TweenPosition on the box is the sign that it
 * is moving, so both routines remove theirs when the time is up. The builder at the end creates
 * the widgets under the names that the rest looks up.
 */
#include "ui/lobby/TableInfoDialog.h"

#include "app/MainApp.h"
#include "core/format/NumberFormatter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "match/session/AppDelegate.h"
#include "match/view/ZolviGameViewController.h"
#include "ui/lobby/TreeBuilding.h"

#include <string>

namespace mavrel {

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get())
        l->text = text;
}

// Shows a tournament row and writes its value label.
void ShowRow(const engine::Ref<engine::GameObject>& row, const char* valueName,
             const std::string& text) {
    auto* object = row.Get();
    if (object == nullptr)
        return;
    object->SetActive(true);
    if (auto* value = object->FindChild(valueName)) {
        if (auto* label = value->GetComponent<engine::Label>())
            label->text = text;
    }
}

void SetAlpha(engine::GameObject& box, float alpha) {
    if (auto* group = box.GetComponentInChildren<engine::CanvasGroup>(true))
        group->alpha = alpha;
}

}  // namespace

// A lookup set by the owner takes precedence. Otherwise the application's delegate is asked, and
// the result is empty when there is no application or the delegate is not an AppDelegate.
std::optional<ZolviGameLevelStruct> TableInfoDialog::Level() const {
    if (levelLookup)
        return levelLookup(bootValue);
    auto* app = MainApp::m_mainApp;
    auto* hub = app != nullptr ? dynamic_cast<AppDelegate*>(app->getAppDelegate()) : nullptr;
    return hub != nullptr ? hub->getZolviGameLevelInfoFromBootAmount(bootValue) : std::nullopt;
}

void TableInfoDialog::showTableInfoView() {
    // The match view controller holds the table being played; without one
    // the values the opener set stand.
    if (auto* view = ZolviGameViewController::getInstance()) {
        bootValue = view->m_bootValue;
        noLimitTable = view->m_noLimitTable;
        tableLevel = view->TableLevel;
        isTournament = ZolviGameViewController::isTournament();
    }
    // Without a level record nothing is written: the labels and the tournament rows stay as they
    // were.
    const auto level = Level();
    if (!level)
        return;
    auto* app = MainApp::m_mainApp;
    if (isTournament && app != nullptr) {
        const TournamentLevel* found = nullptr;
        for (const auto& entry : app->TournamentInfoData().tournamentLevels) {
            // The loop runs on after a match, so the last of several entries with the same level
            // is used.
            if (entry.mLevel == tableLevel)
                found = &entry;
        }
        if (found != nullptr) {
            ShowRow(WinAmt, "WinAmtVal",
                    NumberFormatter::FormatNumber(std::to_string(found->mWinAmt)));
            // The rake is taken off the amount shown: a buy-in of 1000 with a rake of 100 reads as
            // 900 before formatting. The subtraction is done in 64 bits.
            ShowRow(BuyInVal, "BuyInVal",
                    NumberFormatter::FormatNumber(std::int64_t{found->mBuyIn} - found->mRake));
        }
    }
    SetText(bootAmount, NumberFormatter::FormatNumber(level->m_bootVal));
    // The boot amount above is a real figure even here; just the three limits are replaced by
    // words.
    if (noLimitTable) {
        SetText(maxChaal, "NO LIMIT");
        SetText(numOfBlinds, "NO LIMIT");
        SetText(potLimit, "NO LIMIT");
        return;
    }
    SetText(maxChaal, NumberFormatter::FormatNumber(level->m_maxBet));
    // The number of blinds is already text in the record and is shown unformatted.
    SetText(numOfBlinds, level->m_numBlinds);
    SetText(potLimit, NumberFormatter::FormatNumber(level->m_potlimit));
}

void TableInfoDialog::OnEnable() {
    // Stops a slide still pending from an earlier enabling, so that two routines do not move the
    // same box.
    StopRoutine("SlideIn");
    StartRoutine(SlideIn(), "SlideIn");
}

bool TableInfoDialog::IsSliding() const {
    auto* box = infoDialog.Get();
    return box != nullptr && box->GetComponent<engine::TweenPosition>() != nullptr;
}

engine::Routine TableInfoDialog::SlideIn() {
    // SlideOut leaves the button at scale zero, so its growth is started afresh on each showing.
    if (auto* button = closeButton.Get()) {
        if (auto* scale = button->GetComponent<engine::TweenScale>()) {
            scale->ResetToBeginning();
            scale->PlayForward();
        }
    }
    co_await engine::WaitSeconds(0.1);
    // Looked up after the wait, since the box may have gone in the meantime.
    auto* box = infoDialog.Get();
    if (box == nullptr)
        co_return;
    const auto at = box->GetTransform().localPosition;
    auto& slide = box->AddComponent<engine::TweenPosition>();
    // The box's position on entry is the end of the slide: at x 0 it runs from -1000 to 0.
    slide.from = {at.x - kSlideDistance, at.y, at.z};
    slide.to = at;
    // The box becomes visible and jumps to the start of the slide without a wait in between, so it
    // does not flash at its end position.
    SetAlpha(*box, 1);
    box->GetTransform().localPosition = slide.from;
    slide.duration = kSlideSeconds;
    slide.curve = engine::Curve::EaseInOut();
    slide.PlayForward();
    co_await engine::WaitSeconds(kSlideSeconds);
    // Removing the tween makes IsSliding false again; until then close does nothing.
    if (auto* box2 = infoDialog.Get())
        if (auto* tween = box2->GetComponent<engine::TweenPosition>())
            GetEngine().DestroyNow(*tween);
}

void TableInfoDialog::close() {
    // A close during either slide is dropped, not queued. In the short wait before the slide in
    // there is no tween yet, so a close is accepted there and stops SlideIn.
    if (IsSliding())
        return;
    StopRoutine("SlideIn");
    StartRoutine(SlideOut(), "SlideOut");
}

engine::Routine TableInfoDialog::SlideOut() {
    auto* box = infoDialog.Get();
    if (box == nullptr)
        co_return;
    const auto at = box->GetTransform().localPosition;
    auto& slide = box->AddComponent<engine::TweenPosition>();
    slide.from = at;
    // Leaves to the right by the same distance: from x 0 to 1000.
    slide.to = {at.x + kSlideDistance, at.y, at.z};
    slide.duration = kSlideSeconds;
    slide.curve = engine::Curve::EaseInOut();
    slide.PlayForward();
    co_await engine::WaitSeconds(kSlideSeconds);
    box = infoDialog.Get();
    if (box == nullptr)
        co_return;
    if (auto* tween = box->GetComponent<engine::TweenPosition>())
        GetEngine().DestroyNow(*tween);
    // Made transparent so that the wait at the start of the next SlideIn does not show the box
    // early.
    SetAlpha(*box, 0);
    if (auto* button = closeButton.Get())
        button->GetTransform().localScale = {0, 0, 0};
    // Deactivating comes last, after the slide has been seen; activating the object again runs
    // OnEnable and with it SlideIn.
    Object().SetActive(false);
}

TableInfoDialog& BuildTableInfoDialog(engine::GameObject& parent) {
    using tree::Child;
    using tree::LabelChild;
    auto& root = Child(parent, "TableInfoDialog");
    auto& dialog = root.AddComponent<TableInfoDialog>();
    auto& box = Child(root, "InfoDialog");
    // Starts transparent; SlideIn raises the alpha when the box begins to move.
    box.AddComponent<engine::CanvasGroup>().alpha = 0;
    dialog.infoDialog = &box;
    dialog.bootAmount = &LabelChild(box, "BootAmount");
    dialog.maxChaal = &LabelChild(box, "MaxChaal");
    dialog.numOfBlinds = &LabelChild(box, "NumOfBlinds");
    dialog.potLimit = &LabelChild(box, "PotLimit");
    auto& win = Child(box, "WinAmt", false);
    // ShowRow finds the value label by its name, so this one and BuyInVal must match the names
    // passed in showTableInfoView.
    LabelChild(win, "WinAmtVal");
    dialog.WinAmt = &win;
    auto& buyIn = Child(box, "BuyIn", false);
    LabelChild(buyIn, "BuyInVal");
    dialog.BuyInVal = &buyIn;
    auto& close = Child(box, "CloseButton");
    auto& grow = close.AddComponent<engine::TweenScale>();
    grow.from = {0, 0, 0};
    grow.duration = 0.2;
    // Disabled so that the button does not grow before SlideIn resets and plays the tween.
    grow.SetEnabled(false);
    // The handler holds the dialog by reference; the button is a descendant of the dialog's own
    // object.
    tree::OnClick(close, [&dialog] { dialog.close(); });
    dialog.closeButton = &close;
    return dialog;
}

}  // namespace mavrel

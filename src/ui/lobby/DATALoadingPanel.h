#pragma once

#include "app/shell/LobbyScreens.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// The lobby's loading bar: fills towards a target the arriving data raises,
// waits at the end for the character models, then opens the first battle or
// the main panel.
class DATALoadingPanel : public engine::Component, public DataLoadingView {
public:
    static constexpr float kBaseValue = 0.2f;

    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Label> LoadingText;
    float targetDataFill = kBaseValue;
    float baseValue = kBaseValue;
    float daltaFill = 0.01f;
    std::string loadingMsg = "Loading";

    void FillBarTween(float maxFill) override;
    void updateFillBar();
    void changeLoadingText(const std::string& msg) override;
    bool shouldReloadScene() override { return targetDataFill == baseValue; }
    float getCurrentFill() const { return targetDataFill; }
    float getCurrentImageFill() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void SetFill(float fill);
    void SetText(const std::string& text);
};

}  // namespace mavrel

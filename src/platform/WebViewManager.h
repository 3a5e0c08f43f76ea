#pragma once

#include "engine/Component.h"

#include <string>

namespace mavrel {

// Shows a web page inside the game over the lobby, leaving a band at the top
// for the game's own header. It drives the platform's web view and gives the
// page a small bridge whose "clicked" messages the game ignores. The view
// stays hidden until the page reports it finished loading; the caller's
// waiting overlay stays up until then. Only pages of allowed hosts load: any
// other address closes the view at once and tells the player so; the caller
// then leaves the view closed (pageRefused), so no invisible view is left
// open for the next back key to spend itself on. Main thread.
class WebViewManager : public engine::Component {
public:
    // The share of the screen's height left free at the top.
    static constexpr double kTopBand = 0.094444446;
    static constexpr const char* kRefusedText = "This page cannot be shown";

    // The address to load; set before openView.
    std::string Url;

    void openView();
    void startView();
    // Titles are not shown.
    void setTitle(const std::string& /*title*/) {}
    void closeView();
    // The last openView refused its address: the view is closed, and the
    // caller must not show it.
    bool pageRefused() const { return refused_; }

    // The view's notifications.
    void OnPageFinished(const std::string& url);
    void OnCloseURLHit(const std::string& url);
    void OnDeepLinkURLHit(const std::string& url);
    void OnOtherGameLinkHit(const std::string& url);

    // The top margin for a screen that tall, in whole pixels.
    static int TopMargin(double screenHeight);

protected:
    void OnDestroy() override;

private:
    bool refused_ = false;
};

}  // namespace mavrel

#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "protocol/meta/RuleStruct.h"
#include "ui/meta/MetaWidgets.h"

#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// One rule of the tournament rules popup: a header, a text and a picture
// the controller downloaded into the rule folder.
class TournamentElement : public engine::Component {
public:
    engine::Ref<engine::Label> headingText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Image> image;
    std::string contentId;
    std::string imgUrl;
    std::string header;
    std::string description;

    void SetData(const RuleStruct& rule);
    void updateUi();
    void setImage();
};

// The rules popup: one entry per rule, filled in list order.
class TournamentRule : public engine::Component {
public:
    std::vector<engine::Ref<TournamentElement>> ruleElement;

    void setdata(const std::vector<RuleStruct>& rules);
    void resetImage(int index);
    void OnCrossButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    meta::Subscription pictures_;
};

}  // namespace mavrel

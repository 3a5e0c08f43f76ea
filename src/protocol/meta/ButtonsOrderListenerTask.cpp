/*
 * Turns a push that lists lobby buttons into one ButtonList and raises it after the last button is
 * read. The list keeps the order of the elements; the index is stored in each button and nothing
 * is sorted here. The type found by getButtonType also decides whether a button's promotion
 * details are read.
 */
#include "protocol/meta/ButtonsOrderListenerTask.h"

#include "protocol/ProtocolText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mavrel {

namespace {
constexpr std::string_view kNs = ButtonsOrderListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_BUTTON{true, kNs, "button"};
const QName QN_TYPE{true, kNs, "type"};
const QName QN_INDEX{true, kNs, "index"};

using Type = ZolviGameButtonsOrderStruct::ButtonType;

// Writes the field only when the child exists, so a handler can tell an element that was not sent
// (no value) from one sent empty (a value holding "").
void CopyOptional(const XmlElement& parent, std::string_view local,
                  std::optional<std::string>& field) {
    if (const XmlElement* child = parent.FirstNamed(QName(true, kNs, local)))
        field = child->BodyText();
}
}  // namespace

ButtonsOrderListenerTask::ButtonsOrderListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

Type ButtonsOrderListenerTask::getButtonType(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes above 127 would become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Names here must be in lower case, as the text is lowered before the comparison. Whole words
    // are compared: "Promotion1" finds its own row, while "promotion2" finds none and gives NONE.
    static const std::pair<std::string_view, Type> kTypes[] = {
        {"special", Type::SPECIAL_TOURNY}, {"gifts", Type::GIFTS},
        {"winner", Type::WINNER},          {"tournament", Type::TOURNY},
        {"public", Type::PUBLIC},          {"private", Type::PRIVATE},
        {"variety", Type::VARIATION},      {"promotion", Type::PROMOTION},
        {"promotion1", Type::PROMOTION},
    };
    for (const auto& [name, type] : kTypes) {
        if (text == name)
            return type;
    }
    return Type::NONE;
}

void ButtonsOrderListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    ButtonList buttons;
    for (const XmlElement* b = query.FirstNamed(QN_BUTTON); b; b = b->NextNamed(QN_BUTTON)) {
        ZolviGameButtonsOrderStruct button;
        // A button without a type element keeps the record's default type and still joins the
        // list.
        if (const XmlElement* type = b->FirstNamed(QN_TYPE)) {
            button.buttonType = getButtonType(std::string(type->BodyText()));
            // For other types these children are ignored even when the server sends them.
            if (button.buttonType == Type::PROMOTION || button.buttonType == Type::PUBLIC) {
                CopyOptional(*b, "claimurl", button.claimUrl);
                CopyOptional(*b, "btnimageurl", button.imgUrl);
                CopyOptional(*b, "btnimagehash", button.imgHash);
                CopyOptional(*b, "zipname", button.zipName);
                CopyOptional(*b, "promotionname", button.promotionName);
                CopyOptional(*b, "promotionsubname", button.promotionSubName);
            }
        }
        // A missing index keeps the default, but one that is not a whole number makes StrictInt32
        // throw. Nothing here catches that, and the event is raised only after the loop, so one
        // bad index holds back the whole list.
        if (const XmlElement* index = b->FirstNamed(QN_INDEX))
            button.buttonIndex = ProtocolText::StrictInt32(index->BodyText());
        buttons.push_back(std::move(button));
    }
    OnGetButtonsIndexReceived.Raise(this, GenericEventArgs1<ButtonList>(std::move(buttons)));
}

}  // namespace mavrel

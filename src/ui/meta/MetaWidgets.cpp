/*
 * Puts received picture bytes on an image, empties a parent object, percent-encodes text, counts
 * and cuts UTF-8 text, and slides content to a height. The functions keep no state between calls.
 * Counting and cutting share one test for continuation bytes, so both agree on what a character
 * is.
 */
#include "ui/meta/MetaWidgets.h"

#include "core/Friend.h"
#include "core/media/ImageHelper.h"
#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"

namespace mavrel::meta {

bool ShowPicture(const engine::Ref<engine::Image>& image, std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return false;
    // The default picture is none of the player's own: the image is cleared
    // and draws the player's stand-in.
    if (Friend::IsDefaultImage(bytes)) {
        SetSprite(image, nullptr);
        return true;
    }
    auto sprite = ImageHelper::getSpriteFromByteArray(bytes);
    if (!sprite)
        return false;
    SetSprite(image, sprite);
    return true;
}

void DestroyChildren(const engine::Ref<engine::GameObject>& parent) {
    auto* p = parent.Get();
    if (p == nullptr)
        return;
    // A copy, because SetParent(nullptr) takes each child out of the parent's own list while the
    // loop runs.
    const std::vector<engine::GameObject*> children = p->Children();
    for (auto* child : children) {
        child->SetParent(nullptr);
        child->SetActive(false);
        p->GetEngine().Destroy(*child);
    }
}

std::string PercentEncode(std::string_view text, bool (*plain)(unsigned char)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that a byte above 0x7F still gives table indexes from 0 to 15: 0xC3 becomes
    // "%C3".
    for (unsigned char c : text) {
        if (plain(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

std::size_t CharacterCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i])))
            continue;
        // Tested only where a character starts, so the cut keeps the last character's continuation
        // bytes. With "aéb" and 2, the b at byte 3 stops the loop and bytes 0 to 2 are returned.
        if (seen == count)
            return text.substr(0, i);
        ++seen;
    }
    return text;
}

void SlideTo(engine::GameObject& content, float y) {
    auto& transform = content.GetTransform();
    if (auto* tween = content.GetComponent<engine::TweenPosition>()) {
        // Starting from the present place lets a slide that interrupts another go on without a
        // jump.
        tween->from = transform.localPosition;
        tween->to = {transform.localPosition.x, y, transform.localPosition.z};
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        transform.localPosition.y = y;
    }
}

}  // namespace mavrel::meta

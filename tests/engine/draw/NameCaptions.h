#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text3D.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::drawtest {

// Every way an object's name could come out as a caption: the name, the
// last part of a path-like name, and the words a button's name would make.
inline void AddNameForms(const engine::GameObject& object, std::set<std::string>& forms) {
    std::string_view name = object.Name();
    forms.emplace(name);
    if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos)
        forms.emplace(name.substr(slash + 1));
    for (std::string_view suffix : {"Button", "Btn", "Toggle"}) {
        if (name.size() > suffix.size() && name.ends_with(suffix))
            name.remove_suffix(suffix.size());
    }
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c >= 'A' && c <= 'Z' && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z')
            words.push_back(' ');
        words.push_back(c == '_' ? ' ' : c);
    }
    forms.insert(words);
    for (const engine::GameObject* child : object.Children())
        AddNameForms(*child, forms);
}

// The texts the scene's labels hold, as they are printed.
inline void AddLabelTexts(const engine::GameObject& object, std::vector<std::string>& texts) {
    for (const auto* label : object.GetComponents<engine::Label>())
        texts.push_back(label->VisibleText());
    for (const auto* text : object.GetComponents<engine::Text3D>())
        texts.push_back(text->text);
    for (const engine::GameObject* child : object.Children())
        AddLabelTexts(*child, texts);
}

// The texts the renderer draws now, at the painter's size, that no label
// holds and that read as the name of an object of the engine's scene: a
// caption made of an object's name. (A label may say the same word as its
// button's name: that text is the game's.)
inline std::vector<std::string> NameCaptionsDrawn(engine::Engine& engine,
                                                  engine::Renderer& renderer, int width,
                                                  int height) {
    std::set<std::string> forms;
    std::vector<engine::GameObject*> roots;
    engine.CollectRoots(roots);
    std::vector<std::string> labels;
    for (const engine::GameObject* root : roots) {
        AddNameForms(*root, forms);
        AddLabelTexts(*root, labels);
    }
    const auto said = [&](const std::string& text) {
        for (const std::string& label : labels) {
            if (label.find(text) != std::string::npos)
                return true;
        }
        return false;
    };
    engine::RecordingPainter recorded(width, height);
    renderer.Draw(recorded);
    std::vector<std::string> found;
    for (const auto& call : recorded.Calls()) {
        if (call.kind == engine::RecordingPainter::Kind::Text && forms.contains(call.text) &&
            !said(call.text))
            found.push_back(call.text);
    }
    return found;
}

}  // namespace mavrel::drawtest

#pragma once

#include "core/HandType.h"
#include "records/CharacterLockState.h"
#include "records/CharacterModel.h"
#include "records/ElementType.h"
#include "records/IndexList.h"

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// One entry of the server's character list (a character or a spell).
// m_faceSprite starts empty here; the character catalogue puts the shell's
// default picture in its place when it files the record.
struct ZolviGameCharacterDetailsStruct {
    using ELockState = CharacterLockState;
    enum class ECombinationType : std::int32_t { eCombTypeGeneral = 0, eCombTypeSpecific = 1 };

    int m_charID = 0;
    int m_level = 0;
    std::string m_name = "default";
    std::string m_ImgId;
    int m_amrit = 0;  // the deck cost
    bool isdefault = false;
    std::string m_type = "default";
    int m_currentXP = 0;
    int m_targetXP = 0;
    int m_health = 0;
    int m_attack = 0;
    int m_speed = 0;
    int m_incHealth = 0;
    int m_incattack = 0;
    int m_incSpeed = 0;
    std::string m_upgradevalue;
    HandType m_combName = HandType::Nothing;
    std::string m_infoText = "Awesomeness";
    std::vector<int> m_cardIndex;
    std::string m_DisplayHandRank;
    CharacterLockState m_lockState = CharacterLockState::none;
    int unlockArena = 1;
    ElementType elementType = ElementType::character;
    int spellFactor = 0;
    int spellIncFactor = 0;
    int spellDuration = 0;
    int spellRange = 0;
    std::string factorName;
    std::string modelBundleName;  // the downloadable bundle holding the model
    std::string modelName;        // the model's asset name
    std::string faceSpriteName;
    std::shared_ptr<const CharacterModel> m_model;
    std::shared_ptr<engine::Sprite> m_faceSprite;
    bool isModelPresentInResource = false;
    std::string faceBudleName;  // the bundle holding the face picture
    ECombinationType m_combType = ECombinationType::eCombTypeGeneral;

    void setCharUnlocked() { m_lockState = CharacterLockState::unlocked; }
    // The first group of "4,17,30;5,18,31" becomes the card triple; a piece
    // that is not a whole number keeps the old one and gives false.
    bool SetCombinationList(std::string_view text) { return ParseIndexList(text, m_cardIndex); }
    // "spell" or "character" in any case; other texts change nothing.
    void setElementType(std::string_view text) {
        const auto is = [&](std::string_view word) {
            if (text.size() != word.size())
                return false;
            for (std::size_t i = 0; i < word.size(); ++i) {
                if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
                    return false;
            }
            return true;
        };
        if (is("spell"))
            elementType = ElementType::spell;
        else if (is("character"))
            elementType = ElementType::character;
    }
    std::string ToString() const {
        return "[ZolviGameCharacterDetailsStruct ID" + std::to_string(m_charID) + " , Level" +
               std::to_string(m_level) + ", Name" + m_name + ", Type" + m_type + ", CurrentXP" +
               std::to_string(m_currentXP) + ",TargetXP" + std::to_string(m_targetXP) + ", Health" +
               std::to_string(m_health) + ", Attack" + std::to_string(m_attack) + "]";
    }
};

}  // namespace mavrel

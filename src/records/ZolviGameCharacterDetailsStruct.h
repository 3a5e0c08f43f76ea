#pragma once

#include "core/HandType.h"
#include "records/CharacterLockState.h"
#include "records/CharacterModel.h"
#include "records/ElementType.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// One entry of the server's character list (a character or a spell).
// m_faceSprite starts empty here; the character catalogue puts the shell's
// default picture in its place when it files the record.
struct ZolviGameCharacterDetailsStruct {
    int m_charID = 0;
    int m_level = 0;
    std::string m_name;
    std::string m_ImgId;
    int m_amrit = 0;  // the deck cost
    bool isdefault = false;
    std::string m_type;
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
    std::string m_infoText;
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
};

}  // namespace mavrel

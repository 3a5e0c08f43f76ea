/*
 * Sets up the lobby, the settings and the signed-in player that the deck tests share, and lets a
 * test fill the card catalogue without a server. A test describes a card as a TestCard, Record
 * turns it into a catalogue record, and Add files that record. The lobby and popup host exist once
 * the constructor ends, so a test adds its cards first and then builds the panel it needs.
 */
#pragma once

#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/FakeSession.h"
#include "core/characters/CharacterUIManager.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/testing/EngineTestKit.h"
#include "testkit/TempDir.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/DeckTemplates.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mavrel::deck_testing {

// A card of the catalogue as a test writes it.
struct TestCard {
    // Tests fill these by position: {7, HandType::Trail, 5} is card 7 of the Trail hand at cost 5,
    // unlocked, not a default, with 0 of 10 XP. A new field belongs at the end, or the existing
    // lists change meaning.
    int id;
    HandType hand = HandType::Nothing;
    int amrit = 0;
    bool isDefault = false;
    int xp = 0;
    int target = 10;
    CharacterLockState lock = CharacterLockState::unlocked;
    ElementType kind = ElementType::character;
};

inline CharacterRecord Record(const TestCard& c) {
    auto r = std::make_shared<ZolviGameCharacterDetailsStruct>();
    r->m_charID = c.id;
    r->m_name = "Card" + std::to_string(c.id);
    r->m_combName = c.hand;
    r->m_amrit = c.amrit;
    r->isdefault = c.isDefault;
    r->m_currentXP = c.xp;
    r->m_targetXP = c.target;
    r->m_lockState = c.lock;
    r->elementType = c.kind;
    r->m_level = 1;
    r->m_upgradevalue = "400";
    return r;
}

// A lobby with the popup host and the deck popups, a signed-in player whose
// chat node is "u42", the settings store and the grey material.
class DeckFixture : public ::testing::Test {
protected:
    DeckFixture() {
        AppData::SetFolders(folder.path());
        // The settings are installed with a reference to the key store, so it has to be created
        // first.
        keys = std::make_unique<ProtectedKeyStore>(folder.path());
        AppSettings::Install(store, *keys);
        auto grey = std::make_shared<engine::Material>();
        grey->name = "UiGreyScale";
        kit.engine.GetResources().AddMaterial("UiGreyScale", grey);
        session.user = std::make_unique<CurrentUser>(Gender::Male, "Me", "42", "u42@chat.local");
        lobby = &kit.Make("Lobby");
        host = &BuildSubScreenPopUps(*lobby);
        BuildDeckPopups(*host);
        catalogue = &CharacterUIManager::Instance();
        kit.Step();
    }
    // The body runs before the members are destroyed, so the settings are reset while store and
    // keys still exist.
    ~DeckFixture() override { AppSettings::Reset(); }

    // Adding an id again brings in its new values; the XP bar test reuses card 30 this way.
    void Add(const TestCard& card) {
        auto record = Record(card);
        catalogue->UpdateCharacterData(record);
        catalogue->createLists(*record);
    }

    CurrentUser& User() { return *session.user; }

    // Members are destroyed in reverse order: the engine goes first and the data folder last,
    // after the stores.
    testkit::ScopedDataFolder folder;
    MemoryKeyValueStore store;
    std::unique_ptr<ProtectedKeyStore> keys;
    testing_fakes::FakeSession session;
    engine::EngineTestKit kit;
    engine::GameObject* lobby = nullptr;
    SubScreenPopUps* host = nullptr;
    CharacterUIManager* catalogue = nullptr;
};

}  // namespace mavrel::deck_testing

// The deck screens against the test server on loopback, through the real
// controller: an upgrade from the character detail and the deck a join sends.
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/DeckTemplates.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// A card at level 1 with 10 of 10 XP, which is enough for the detail popup to offer the upgrade.
ZolviGameCharacterDetailsStruct Card(int id, HandType hand, bool isDefault) {
    ZolviGameCharacterDetailsStruct c;
    c.m_charID = id;
    c.m_name = "Card" + std::to_string(id);
    c.m_combName = hand;
    c.m_amrit = 1;
    c.isdefault = isDefault;
    c.m_level = 1;
    c.m_currentXP = 10;
    c.m_targetXP = 10;
    c.m_upgradevalue = "100";
    c.m_lockState = CharacterLockState::unlocked;
    return c;
}

// The query children the server took in that namespace, one per request.
std::vector<std::string> Sent(const DevServer& server, const std::string& ns,
                              const std::string& child) {
    std::vector<std::string> out;
    for (const auto& s : server.Stanzas()) {
        const XmlElement* q = s->FirstNamed(QName(ns, "query"));
        const XmlElement* c = q != nullptr ? q->FirstNamed(QName(ns, child)) : nullptr;
        if (q != nullptr)
            out.emplace_back(c != nullptr ? c->BodyText() : "<none>");
    }
    return out;
}

// Logs a guest in to the test server, adds four known cards to the catalogue and builds the deck
// panel with its popups. The tests then call the same handlers the buttons use and compare what
// the server received with what the tiles show.
class DeckOnlineTest : public ::testing::Test {
protected:
    DeckOnlineTest() : h(peer.port) {
        h.engine->GetResources().AddText("characterList", "");
        auto grey = std::make_shared<engine::Material>();
        grey->name = "UiGreyScale";
        h.engine->GetResources().AddMaterial("UiGreyScale", grey);
    }

    // The order matters: login, the server's own card list, then the test's list, and the panel
    // last so that it is built from the full catalogue. A fatal failure here makes gtest skip the
    // test body, so deck and host are set whenever a body runs.
    void SetUp() override {
        app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
        ASSERT_TRUE(h.StepUntilHandled("MSG_GET_CHAR_SUCCESS"));
        // A list that arrives while the catalogue still loads the last one
        // takes its place, so the server's must be in before ours comes.
        ASSERT_TRUE(h.StepUntil([] { return CharacterUIManager::Instance().IsAllDataReceived(); }));
        // Beside the server's own catalogue: Pair cards 7, 13 and 14 and the
        // Trail default 8, each at its target XP.
        app.Enqueue(C::MSG_GET_CHAR_SUCCESS,
                    std::vector<ZolviGameCharacterDetailsStruct>{
                        Card(7, HandType::Pair, false), Card(8, HandType::Trail, true),
                        Card(13, HandType::Pair, false), Card(14, HandType::Pair, false)},
                    std::string());
        // The count covers the whole session. The server's own list was the first such message, so
        // waiting for one would be satisfied at once.
        ASSERT_TRUE(h.StepUntilHandled("MSG_GET_CHAR_SUCCESS", 2));
        // A handled message does not mean a loaded catalogue. Card 14 comes from the list just
        // queued, so finding it shows that this list is going in, and the second condition waits
        // until loading is complete.
        ASSERT_TRUE(h.StepUntil([] {
            auto& catalogue = CharacterUIManager::Instance();
            return catalogue.GetcharcterDataObject(14) != nullptr && catalogue.IsAllDataReceived();
        }));
        auto& lobby = h.engine->CreateObject("Lobby");
        host = &BuildSubScreenPopUps(lobby);
        BuildDeckPopups(*host);
        deck = &BuildCardDeckPanel(lobby);
        h.engine->Step(0.02);
    }

    // Waits for the deck a table request sends to be the one the lists make
    // (the server's defaults and ours), so a request never races it.
    void AwaitDeck(const std::string& expected) {
        ASSERT_TRUE(h.StepUntil([&] {
            return CharacterUIManager::Instance().getDefalutCharacterString() == expected;
        })) << CharacterUIManager::Instance().getDefalutCharacterString();
    }

    // Index 4 is the Pair hand, both in the collection's sections and among the default tiles.
    // Only shown tiles are searched, so a card that has become the default is no longer found
    // here.
    CardElementScript& PairTile(int id) {
        for (CardElementScript* tile : deck->cardCollection->cardSet[4]->ShownTiles()) {
            if (tile->characterId == id)
                return *tile;
        }
        // The function must return a reference, so a missing card is recorded as a failure and the
        // Pair default tile stands in to let the test run on.
        ADD_FAILURE() << "no tile for " << id;
        return *deck->defaultTiles[4];
    }

    // The popup host has a single detail popup, so a reference from an earlier call shows
    // whichever card was opened last.
    CharacterdetailUi& OpenDetail(int id) {
        PairTile(id).onInfoButtonClick();
        h.engine->Step(0.02);
        return *host->characterDetailUiScript;
    }

    using C = CallbackMessages;
    // The order of these three is needed: the harness connects to the port of peer, and app is
    // taken from the harness.
    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
    SubScreenPopUps* host = nullptr;
    CardDeckPanel* deck = nullptr;
};

TEST_F(DeckOnlineTest, AnUpgradeFromTheDetailGoesToTheServerAndItsReplyUpdatesTheTile) {
    // This reference is taken before the upgrade and read again after it, so the test checks that
    // the reply reaches a tile already on screen.
    CardElementScript& tile = PairTile(7);
    EXPECT_EQ(tile.levelText->text, "Level 1");
    CharacterdetailUi& detail = OpenDetail(7);
    ASSERT_TRUE(detail.Object().ActiveInHierarchy());
    ASSERT_TRUE(detail.upgradeButton->Interactable());
    EXPECT_EQ(detail.fillBarText->text, "10 / 10");

    detail.OnUpgradeButtonclick();
    ASSERT_TRUE(h.StepUntilHandled("MSG_CARD_UPGRADE_SUCCESS"));
    // Exactly one request, carrying the id of the card that was open.
    EXPECT_EQ(Sent(peer.server, "prux:iq:update:character", "id"), (std::vector<std::string>{"7"}));
    // The server's answer: level 3 at 2 of 20 XP, 350 gems left.
    EXPECT_EQ(tile.levelText->text, "Level 3");
    EXPECT_EQ(tile.barRatioText->text, "2/20");
    // With 2 of 20 XP the card is short of its target, so the bubble button reads "Info" and the
    // detail's upgrade button is disabled.
    EXPECT_EQ(ButtonText(tile.infoDetail->FindChild("InfoButton")), "Info");
    EXPECT_EQ(app.GetCurrentUser()->Gems(), 350);
    EXPECT_EQ(detail.fillBarText->text, "2 / 20");
    EXPECT_FALSE(detail.upgradeButton->Interactable());
    EXPECT_TRUE(CharacterUIManager::Instance().getFirstChestOpenState());
}

TEST_F(DeckOnlineTest, ARefusedUpgradeKeepsTheCardAsItWas) {
    struct Case {
        // The text is only the beginning of the expected shell call; whatever follows it is not
        // compared.
        int card;
        const char* shell;
    };
    const Case cases[] = {
        {13, "dialog:Buy Gems|Buy more gems from shop to upgrade your character.|"},
        {14, "notify:Card is at its last level"},
    };
    // StepUntilHandled counts from the start of the session, so the second case has to wait for
    // the second error. A fixed count of 1 would let it pass on the first card's refusal.
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        CharacterdetailUi& detail = OpenDetail(c.card);
        detail.OnUpgradeButtonclick();
        ASSERT_TRUE(h.StepUntilHandled("MSG_CARD_UPGRADE_ERROR", ++refusals));
        bool shown = false;
        // Calls from the previous case are still in the list, so the cases need different texts to
        // be told apart.
        for (const std::string& call : h.shell.calls)
            shown = shown || call.starts_with(c.shell);
        EXPECT_TRUE(shown) << ::testing::PrintToString(h.shell.calls);
        // A refusal must leave both the catalogue and the tile alone: still level 1 and 10/10 XP.
        EXPECT_EQ(CharacterUIManager::Instance().GetCharacterLevel(c.card), 1);
        EXPECT_EQ(PairTile(c.card).barRatioText->text, "10/10");
        // Closes the detail so that the next case opens it anew from the collection.
        host->DisablePopUps();
        h.engine->Step(0.02);
    }
}

TEST_F(DeckOnlineTest, TableRequestsSendTheDeckAsTheCatalogueHoldsItThen) {
    // The server's Knight (101) is the Pair default until 7 takes its place;
    // its Scout (102) and Archer (103) stand for their classes.
    struct Case {
        const char* name;
        int newDefault;  // 0: no change first
        std::function<void()> request;
        const char* ns;
        const char* deck;
    };
    // The cases run in order on one session, and the second builds on the first. At the start the
    // defaults are the server's three and Trail card 8; making 7 the Pair default drops 101 and
    // leaves the other hands as they were. The ids are compared in the catalogue's own order,
    // which is not numeric: 8 comes after 103.
    const Case cases[] = {
        {"private table before a change", 0, [&] { app.CreateZolviGamePrivateTable({}); },
         "prux:iq:createtable", "101,102,103,8"},
        {"public join after a change", 7, [&] { app.joinTable("", false); }, "prux:iq:jointable",
         "102,103,7,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.newDefault != 0)
            PairTile(c.newDefault).onDefaultButtonClick();
        AwaitDeck(c.deck);
        c.request();
        // The request crosses a socket, so the engine is stepped until the server has it. The
        // namespaces differ between the cases, so each looks only at its own request.
        ASSERT_TRUE(h.StepUntil([&] { return !Sent(peer.server, c.ns, "deck_ele").empty(); }));
        EXPECT_EQ(Sent(peer.server, c.ns, "deck_ele"), (std::vector<std::string>{c.deck}));
    }
    const std::string saved = AppSettings::Instance().DeckCharacters();
    // The saved text has the player's part before "deckis_", which varies for a guest, so only the
    // rest is compared. If the marker were absent, substr would throw std::out_of_range and the
    // test would fail.
    EXPECT_EQ(saved.substr(saved.find("deckis_")), "deckis_102,103,7,8");
}

}  // namespace
}  // namespace mavrel

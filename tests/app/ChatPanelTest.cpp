/*
 * Tests the chat panel and the file that keeps the player's own quick messages. The file is tested
 * alone first, then through the panel, which has to keep its list on screen and the file in step.
 * Most panel tests run on a bare engine kit with a temporary data folder. The last one logs in to
 * a local server, because a sent message has to pass through the controller before it can be seen
 * as a stanza.
 */
#include "app/ControllerHarness.h"
#include "core/FileHelper.h"
#include "device/DataFolder.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "testkit/TempDir.h"
#include "ui/battle/ChatPanel.h"
#include "ui/battle/ChatServices.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Reads through DataFolder::Path(), while the tests write through folder.path(). Both must name
// the same directory, so a ScopedDataFolder has to be alive when this is called.
std::string FileText() {
    return FileHelper::ReadAllText((DataFolder::Path() / PdmFile::kFileName).string());
}

// The hyphen ends a message in the file, so messages that hold hyphens or backslashes are the hard
// cases. One that ends with a backslash is the hardest, as that character then stands right before
// the separator.
TEST(PdmFileTest, MessagesReadBackWholeWhateverTheyHold) {
    const std::vector<std::vector<std::string>> cases = {
        {"hello", "good game"},
        {"well-played", "-", "--", "a-b-"},
        {"back\\slash", "\\-", "ends with \\"},
        {"", "after an empty one"},
        {"ünïcödé – dash"},
    };
    for (const auto& messages : cases) {
        EXPECT_EQ(PdmFile::Decode(PdmFile::Encode(messages)), messages);
    }
    // Messages without the separator are stored as older files hold them.
    EXPECT_EQ(PdmFile::Encode({"B", "A"}), "B-A-");
    // The last hyphen closes "A" and does not open a third message.
    EXPECT_EQ(PdmFile::Decode("B-A-"), (std::vector<std::string>{"B", "A"}));
}

TEST(PdmFileTest, AddingPutsNewestFirstAndDeletingKeepsTheOthersInOrder) {
    testkit::ScopedDataFolder folder;
    PdmFile file(folder.path());
    file.Add("A");
    file.Add("B");
    EXPECT_EQ(FileText(), "B-A-");
    EXPECT_TRUE(file.Remove("A"));
    EXPECT_EQ(FileText(), "B-");
    file.Add("A");
    EXPECT_TRUE(file.Remove("B"));
    EXPECT_EQ(FileText(), "A-");
    // This one holds the separator and sits between C and A, so removing it must take out the
    // whole message and leave both neighbours intact.
    file.Add("mid-dle");
    file.Add("C");
    EXPECT_TRUE(file.Remove("mid-dle"));
    EXPECT_EQ(FileText(), "C-A-");
    EXPECT_FALSE(file.Remove("absent"));
    EXPECT_EQ(FileText(), "C-A-");
}

class FakeChatPlayer : public ChatPlayer {
public:
    Jid Address() const override { return address; }
    std::string Name() const override { return "Rival"; }
    // Hands out the vector itself, not a copy, so the test can see what the panel appends on
    // sending.
    std::vector<GameMessageStruct>& PrivateChat() override { return chat; }
    Jid address;
    std::vector<GameMessageStruct> chat;
};

// The templates are registered before the tree is built, and two frames run before a test looks at
// the panel. The folder is declared before the kit, so it exists first and goes last.
struct PanelFixture {
    PanelFixture() {
        ChatPanel::RegisterTemplates(kit.engine);
        panel = &ChatPanel::BuildTree(kit.Make("ChatPanel"));
        kit.Frames(2);
    }
    // Returns a copy, so a list taken earlier does not show items added later; call it again after
    // a change.
    std::vector<engine::GameObject*> Items() const { return panel->PDMHolder->Children(); }
    testkit::ScopedDataFolder folder;
    engine::EngineTestKit kit;
    ChatPanel* panel = nullptr;
};

TEST(ChatPanelTest, DefaultItemsAndOwnMessagesThroughTheFile) {
    PanelFixture f;
    auto items = f.Items();
    ASSERT_EQ(items.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(items[i]->FindChild("Text")->GetComponent<engine::Label>()->text,
                  " ZolviGame  Chat-" + std::to_string(i));
        EXPECT_FLOAT_EQ(items[i]->GetTransform().localPosition.y, -50.0f * i);
    }

    f.panel->newPdmText->SetText("gg - well played");
    f.panel->onAddPDMClicked();
    f.panel->createNewPDM("rematch?");
    f.panel->createNewPDM("");
    EXPECT_EQ(f.panel->newPdmText->Text(), "");
    EXPECT_EQ(PdmFile(f.folder.path()).Read(),
              (std::vector<std::string>{"rematch?", "gg - well played"}));
    ASSERT_EQ(f.Items().size(), 22u);

    // Deleting the first own item: out of the file, hidden, and the items
    // placed below it move up by its height and 10.
    auto* own = f.Items()[20];
    auto* below = f.Items()[5];
    // Read after both additions, so the difference measured below comes from the deletion alone.
    const float before = below->GetTransform().localPosition.y;
    // The first own item is "gg - well played": the panel lists items in the order they were made,
    // while the file has the newest first.
    own->GetComponent<PDMHandler>()->onDeletePressed();
    EXPECT_FALSE(own->ActiveInHierarchy());
    EXPECT_EQ(PdmFile(f.folder.path()).Read(), std::vector<std::string>{"rematch?"});
    EXPECT_FLOAT_EQ(below->GetTransform().localPosition.y, before + 60);
}

TEST(ChatPanelTest, HistoryBubblesAlternateSidesWhoeverSentThem) {
    PanelFixture f;
    FakeChatPlayer player;
    player.address = Jid("rival", "127.0.0.1", "");
    for (const char* text : {"one", "two", "three"}) {
        GameMessageStruct m;
        m.m_message = text;
        m.m_type = GameMessageType::RECEIVED_MSG;
        player.chat.push_back(m);
    }
    f.panel->initChatView(player);
    const auto& bubbles = f.panel->chatHolder->Children();
    ASSERT_EQ(bubbles.size(), 3u);
    // All three messages have the same type, so the side can follow only from the position in the
    // history: -400, 0, then -400 again.
    EXPECT_FLOAT_EQ(bubbles[0]->GetTransform().localPosition.x, -400);
    EXPECT_FLOAT_EQ(bubbles[1]->GetTransform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(bubbles[2]->GetTransform().localPosition.x, -400);
    EXPECT_EQ(bubbles[0]->Name(), "chat_1");
    EXPECT_EQ(f.panel->headerLabel->text, "CHAT WITH RIVAL");
    EXPECT_TRUE(f.panel->IsChatWithGuest);

    // Not seated: the field and the button take no touches.
    EXPECT_EQ(f.panel->inputPrompt->text, "Sit on the table to chat");
    EXPECT_FALSE(f.panel->inputField->interactable);
}

TEST(ChatPanelTest, WritingTheScreenCornersTwiceKeepsOneSet) {
    PanelFixture f;
    f.panel->WriteXMLFile();
    f.panel->WriteXMLFile();
    const auto text =
        FileHelper::ReadAllText((f.folder.path() / ChatPanel::kScreenCornerFile).string());
    // Equal positions mean there is at most one element, but they are also equal when there is
    // none, so the next check is needed to prove it was written.
    EXPECT_EQ(text.find("<Screen_Corners"), text.rfind("<Screen_Corners"));
    EXPECT_NE(text.find("<Screen_Corners to=\"90\" from=\"900\">"), std::string::npos);
}

TEST(ChatPanelTest, APredefinedMessageIsSentThroughTheController) {
    LoginServer peer;
    ControllerHarness h(peer.port);
    h.app->doLoginAsGuest("Guest_x", "");
    ASSERT_TRUE(h.StepUntil([&] { return h.app->IsLoggedIn(); }));

    ChatPanel::RegisterTemplates(*h.engine);
    auto& root = h.engine->CreateObject("ChatPanel");
    auto& panel = ChatPanel::BuildTree(root);
    h.engine->Step(0.03);
    // Set before initChatView, which picks the prompt and so must already know that the player is
    // seated.
    panel.isPlayerSitting = true;
    FakeChatPlayer player;
    player.address = Jid("rival", "127.0.0.1", "");
    panel.initChatView(player);
    EXPECT_EQ(panel.inputPrompt->text, "Type your message here ...");

    auto* item = panel.PDMHolder->Child(3);
    item->GetComponent<PDMHandler>()->onPDMPressed(*item->FindChild("Text"));
    // Pressing a quick message puts its text and a space into the field without sending it.
    EXPECT_EQ(panel.inputField->Text(), " ZolviGame  Chat-3 ");
    panel.sendMessage();
    EXPECT_EQ(panel.inputField->Text(), "");
    ASSERT_EQ(player.chat.size(), 1u);
    EXPECT_EQ(player.chat[0].m_message, " ZolviGame  Chat-3 ");
    EXPECT_EQ(player.chat[0].m_type, GameMessageType::SENT_MSG);

    auto arrived = [&] {
        // The address and the body must be found in the same stanza; two stanzas with one each do
        // not count.
        for (const auto& s : peer.server.Stanzas()) {
            const std::string text = s->Str();
            if (text.find("message to=\"rival@127.0.0.1\" type=\"chat\"") != std::string::npos &&
                text.find("<cli:body> ZolviGame  Chat-3 </cli:body>") != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(h.StepUntil(arrived, std::chrono::seconds(5)));
}

}  // namespace
}  // namespace mavrel

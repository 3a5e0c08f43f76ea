// Replies and pushes offered to the protocol tasks as a logged-in client
// would have them arrive: every push listener the game client starts at
// login and one pending request of each family, under a real client and
// stream engine fed through an in-memory transport (no socket, no thread).
//
// The input is stanzas as the server would send them after the login. A
// "$N" in it (N a digit) becomes the id of pending request N, so a reply can
// name a request the client is waiting for.
//
// The property: nothing crashes or throws out of the tasks, and for every id
// the client answers (an iq result or error it writes) at most as many times
// as the input asked with a get or set of that id; an id the input only
// answered itself is never answered back.
#include "device/Log.h"
#include "protocol/match/ActiveTableGetTask.h"
#include "protocol/match/GetCharacterDetailsTask.h"
#include "protocol/match/PlayAgainListenerTask.h"
#include "protocol/match/PlayerSpawnListnerTask.h"
#include "protocol/match/SpellReceivedListnerTask.h"
#include "protocol/match/StartGameListnerTask.h"
#include "protocol/match/TableChoiceTasks.h"
#include "protocol/match/TableInformationListenerTask.h"
#include "protocol/match/TablePlayerMoneyUpdateListenerTask.h"
#include "protocol/match/TablePushListeners.h"
#include "protocol/match/TableUpdateListenerTask.h"
#include "protocol/match/TimeSyncListenerTask.h"
#include "protocol/match/ZolviGameWinnerListenerTask.h"
#include "protocol/meta/AchievementDoneListenerTask.h"
#include "protocol/meta/ArenaChangedListnerTask.h"
#include "protocol/meta/FacebookPostListenerTask.h"
#include "protocol/meta/FriendsInfoTask.h"
#include "protocol/meta/GetChestInfoTask.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/TournamentInfoListenerTask.h"
#include "protocol/meta/UpdateCardListener.h"
#include "session/MessagePushTask.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/net/XmppAsyncSocket.h"
#include "xmpp/tasks/TaskRunner.h"

#include "FuzzXml.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mavrel;

constexpr const char* kHost = "chat.example";
constexpr const char* kGame = "game.chat.example";
constexpr const char* kLogin =
    "<stream:stream xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\" "
    "id=\"s1\" version=\"1.0\" from=\"chat.example\">"
    "<success xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><jid>player@chat.example/Mavrel</jid>"
    "</success>";

class MemorySocket;

// Both ends of the transport, kept by the target: the client drops its
// socket when its stream ends.
struct Pipe {
    std::string incoming;
    std::size_t read = 0;
    std::string written;
    MemorySocket* socket = nullptr;

    // Hands the client what is waiting, a read at a time.
    void Offer(std::string_view bytes);
    bool Drained() const { return read == incoming.size(); }
};

class MemorySocket : public XmppAsyncSocket {
public:
    explicit MemorySocket(Pipe& pipe) : pipe_(pipe) { pipe_.socket = this; }
    ~MemorySocket() override { pipe_.socket = nullptr; }

    SocketState state() override { return state_; }
    int error() override { return 0; }
    int GetError() override { return 0; }
    bool Connect(const TalkSocketAddress&) override {
        state_ = STATE_OPEN;
        Connected.Raise(this, EventArgs{});
        return true;
    }
    bool Read(std::uint8_t* data, std::uint32_t len, int& len_read) override {
        const std::size_t n = std::min<std::size_t>(len, pipe_.incoming.size() - pipe_.read);
        std::copy_n(pipe_.incoming.data() + pipe_.read, n, data);
        pipe_.read += n;
        len_read = static_cast<int>(n);
        return true;
    }
    bool Write(const std::uint8_t* data, std::uint32_t len) override {
        pipe_.written.append(reinterpret_cast<const char*>(data), len);
        return true;
    }
    bool Close() override {
        state_ = STATE_CLOSED;
        return true;
    }
    void Destructor() override {}
    bool StartTls(const std::string&) override { return false; }

private:
    Pipe& pipe_;
    SocketState state_ = STATE_CLOSED;
};

void Pipe::Offer(std::string_view bytes) {
    incoming.append(bytes);
    while (!Drained() && socket != nullptr && socket->state() == XmppAsyncSocket::STATE_OPEN)
        socket->EventRead.Raise(socket, EventArgs{});
}

// Runs the tasks in place whenever one wakes; time stands still.
class Runner : public TaskRunner {
public:
    void WakeTasks() override { woken_ = true; }
    std::int64_t CurrentTime() const override { return 0; }
    void RunUntilQuiet() {
        for (int round = 0; round < 64 && woken_; ++round) {
            woken_ = false;
            RunTasks();
        }
    }

private:
    bool woken_ = false;
};

template <class T>
void Listen(XmppClient* client) {
    std::make_shared<T>(client)->Start();
}

// One login: a client whose stream is open, with the listeners the game
// client starts at login. It serves input after input, as a connection
// serves push after push, until an input ends its stream.
class Session {
public:
    Session() {
        XmppClientSettings s;
        s.set_User("player");
        s.set_Host(kHost);
        s.set_Pass("secret");
        s.set_Resource("Mavrel");
        s.set_GameDomain(kGame);
        s.set_Server(TalkSocketAddress::CreateTalkSocketAddress(0x7f000001u, 5222));
        client_->Connect(s, "", std::make_unique<MemorySocket>(wire), nullptr, false);
        client_->Start();
        runner_.RunUntilQuiet();
        wire.Offer(kLogin);
        runner_.RunUntilQuiet();
        if (!Open())
            std::abort();  // the canned login no longer opens the stream

        XmppClient* c = client_.get();
        Listen<FriendsInfoTask>(c);
        Listen<MessagePushTask>(c);
        Listen<FacebookPostListenerTask>(c);
        Listen<LeaderPlayerListenerTask>(c);
        Listen<MoneyDistributionListenerTask>(c);
        Listen<PlayerTurnListenerTask>(c);
        Listen<PlayerUpdateMoneyListenerTask>(c);
        Listen<OfferReceiveListener>(c);
        Listen<AchievementDoneListenerTask>(c);
        Listen<TableInformationListenerTask>(c);
        Listen<TableUpdateListenerTask>(c);
        Listen<ZolviGameWinnerListenerTask>(c);
        Listen<ReceiveGiftItemListenerTask>(c);
        Listen<PlayerTurnUpdateListenerTask>(c);
        Listen<TablePlayerMoneyUpdateListenerTask>(c);
        Listen<TournamentInfoListenerTask>(c);
        Listen<RematchInviteCancellReceivedListentask>(c);
        Listen<PlayerSpawnListnerTask>(c);
        Listen<TimeSyncListenerTask>(c);
        Listen<StartGameListnerTask>(c);
        Listen<UpdateCardListener>(c);
        Listen<SpellReceivedListnerTask>(c);
        Listen<ArenaChangedListnerTask>(c);
        Listen<PlayAgainListenerTask>(c);
        runner_.RunUntilQuiet();
    }
    ~Session() { runner_.AbortAllChildren(); }

    bool Open() const { return client_->GetState() == STATE_OPEN; }

    // Starts one request of each family (the engine's own, the meta-game,
    // the battle, the tables) and returns their ids.
    std::vector<std::string> StartRequests() {
        XmppClient* c = client_.get();
        const Jid game(kGame);
        auto table = std::make_shared<ActiveTableGetTask>(c);
        table->GetActiveTables(game);
        auto chests = std::make_shared<GetChestInfoTask>(c);
        chests->GetChestInfo(game);
        auto characters = std::make_shared<GetCharacterDetailsTask>(c);
        characters->GetZolviGameCharacterDetails(game);
        auto variations = std::make_shared<GetVariationModesTask>(c);
        variations->getVariationList(game, "1.0");
        requests_ = {table, chests, characters, variations};
        std::vector<std::string> ids;
        for (auto& r : requests_) {
            r->Start();
            ids.push_back(r->RequestId());
        }
        runner_.RunUntilQuiet();
        return ids;
    }

    // Offers the bytes, runs the tasks and returns what the client wrote
    // meanwhile; the requests still pending are then dropped.
    std::string Serve(std::string_view bytes) {
        wire.written.clear();
        wire.Offer(bytes);
        runner_.RunUntilQuiet();
        if (!wire.Drained() && Open())
            std::abort();  // input left unread on an open stream
        for (auto& r : requests_)
            r->Abort();
        requests_.clear();
        runner_.RunUntilQuiet();
        return std::move(wire.written);
    }

    // Declared first: it outlives the client, whose socket points into it.
    Pipe wire;

private:
    Runner runner_;
    std::shared_ptr<XmppClient> client_ = std::make_shared<XmppClient>(&runner_);
    std::vector<std::shared_ptr<ProtocolRequestTask>> requests_;
};

// A piece of stream as the stanzas it holds, or nullptr when it is not a
// well-formed run of elements.
std::unique_ptr<XmlElement> Stanzas(const std::string& stream) {
    return fuzz::ParseOne("<r xmlns=\"jabber:client\">" + stream + "</r>");
}

// The iq stanzas of a run, each as its type and id.
std::vector<std::pair<std::string, std::string>> Iqs(const XmlElement& run) {
    std::vector<std::pair<std::string, std::string>> iqs;
    for (const XmlElement* e = run.FirstElement(); e != nullptr; e = e->NextElement()) {
        if (e->Name() == XmppConstants::QN_IQ)
            iqs.emplace_back(e->Attr(XmppConstants::QN_TYPE), e->Attr(XmppConstants::QN_ID));
    }
    return iqs;
}

}  // namespace

// The tasks log each unreadable push; only errors are kept, to keep the
// runs fast.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetLevel(LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // Input that is not a run of whole stanzas would only end the stream,
    // which the stream target covers; here it would cost a new login.
    if (!Stanzas(input))
        return 0;

    static std::unique_ptr<Session> session;
    if (!session || !session->Open())
        session = std::make_unique<Session>();
    const std::vector<std::string> ids = session->StartRequests();
    for (std::size_t at = input.find('$'); at != std::string::npos; at = input.find('$', at)) {
        const std::size_t n = at + 1 < input.size() ? std::size_t(input[at + 1] - '0') : 99;
        if (n < ids.size()) {
            input.replace(at, 2, ids[n]);
            at += ids[n].size();
        } else {
            ++at;
        }
    }
    const std::string answers = session->Serve(input);

    // What the input asked (any iq but an answer) and what the client
    // answered, by id.
    const auto asked = Stanzas(input);
    const auto answered = Stanzas(answers);
    if (!asked)
        std::abort();  // the ids made the input malformed
    if (!answered) {
        // A stanza past the stream's caps ends the stream, whose close
        // stands alone; on an open stream the client writes whole stanzas.
        if (session->Open())
            std::abort();
        return 0;
    }
    std::map<std::string, int> open;
    for (const auto& [type, id] : Iqs(*asked)) {
        if (type != "result" && type != "error")
            ++open[id];
    }
    for (const auto& [type, id] : Iqs(*answered)) {
        if (type != "result" && type != "error")
            continue;
        if (--open[id] < 0)
            std::abort();  // answered twice, or answered an answer
    }
    return 0;
}

// Round trips of a request task against the in-process test server on
// loopback, beside a plain TCP echo of the same bytes measured in the same run.
#include "devserver/DevServer.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppPump.h"
#include "xmpp/client/XmppRequestTask.h"
#include "xmpp/net/XmppSocket.h"
#include "xmpp/threads/FunctionHandler.h"
#include "xmpp/threads/TalkThread.h"

#include <benchmark/benchmark.h>
#include <asio.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace mavrel;
using Clock = std::chrono::steady_clock;

const std::string kNs = "prux:iq:bench";

struct Figures {
    double medianUs = 0;
};
Figures gXmpp, gEcho;

void Percentiles(benchmark::State& state, std::vector<double>& us, Figures& out) {
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    auto at = [&](double p) { return us[static_cast<std::size_t>(p * (us.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p90_us"] = at(0.90);
    state.counters["p99_us"] = at(0.99);
    state.counters["req_per_s"] =
        benchmark::Counter(static_cast<double>(us.size()), benchmark::Counter::kIsRate);
    out.medianUs = at(0.50);
}

// One logged-in client on its own network thread.
class BenchClient {
public:
    explicit BenchClient(std::uint16_t port) {
        net_.Start();
        XmppClientSettings s;
        s.set_User("bench");
        s.set_Host("chat.test");
        s.set_Pass("pw");
        s.set_AuthType("guest");
        s.set_Resource("r");
        s.set_Platform("android");
        s.set_Version("1.0");
        s.set_Game("zolvi");
        s.set_GameDomain("game.chat.test");
        s.set_Server(TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", port));
        OnNet([&] {
            pump_ = std::make_unique<XmppPump>();
            pump_->client()->StateChange.Add(
                [this](XmppClient*, const TypedEventArgs<XmppState>& e) {
                    std::lock_guard g(lock_);
                    state_ = e.data;
                    cv_.notify_all();
                });
            pump_->DoLogin(s, std::make_unique<XmppSocket>(s));
        });
        std::unique_lock g(lock_);
        cv_.wait(g, [&] {
            return state_ == XmppState::STATE_OPEN || state_ == XmppState::STATE_CLOSED;
        });
    }
    ~BenchClient() {
        OnNet([&] { pump_.reset(); });
        net_.Stop();
    }
    bool Open() {
        std::lock_guard g(lock_);
        return state_ == XmppState::STATE_OPEN;
    }

    // One request task, start to reply; gives false on failure.
    bool RoundTrip() {
        bool done = false, ok = false;
        FunctionHandler start([&] {
            auto task = std::make_shared<XmppRequestTask>(pump_->client(), "BenchTask");
            task->Request("get", Jid("game.chat.test"),
                          std::make_unique<XmlElement>(QName(kNs, "query"), true));
            auto finish = [&](bool success) {
                std::lock_guard g(lock_);
                done = true;
                ok = success;
                cv_.notify_all();
            };
            task->Succeeded.Add([finish](XmppRequestTask*, const auto&) { finish(true); });
            task->Failed.Add([finish](XmppRequestTask*, const auto&) { finish(false); });
            task->Start();
        });
        net_.Post(&start);
        std::unique_lock g(lock_);
        cv_.wait(g, [&] { return done; });
        return ok;
    }

private:
    void OnNet(const std::function<void()>& fn) {
        FunctionHandler c(fn);
        net_.Send(&c);
    }

    TalkThread net_{"network"};
    std::unique_ptr<XmppPump> pump_;
    std::mutex lock_;
    std::condition_variable cv_;
    XmppState state_ = XmppState::STATE_NONE;
};

void BM_RequestTaskRoundTrip(benchmark::State& state) {
    DevServer server;
    server.SetResponder(kNs, [](const XmlElement& iq) {
        auto r = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
        r->AddAttr(XmppConstants::QN_TYPE, "result");
        r->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
        r->AddAttr(XmppConstants::QN_FROM, "game.chat.test");
        r->AddElement(std::make_unique<XmlElement>(*iq.FirstElement()));
        return r;
    });
    BenchClient client(server.Start());
    if (!client.Open()) {
        state.SkipWithError("login failed");
        return;
    }
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!client.RoundTrip()) {
            state.SkipWithError("request failed");
            break;
        }
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    Percentiles(state, us, gXmpp);
}
BENCHMARK(BM_RequestTaskRoundTrip)->UseRealTime()->MinTime(2.0);

// The request and reply texts of one round trip, as they travel.
const std::string kRequest =
    "<iq type=\"get\" to=\"game.chat.test\" id=\"BenchTask12345\"><query "
    "xmlns=\"prux:iq:bench\"><pvg>android-1.0-zolvi</pvg></query></iq>";
const std::string kReply =
    "<iq type=\"result\" id=\"BenchTask12345\" from=\"game.chat.test\"><query "
    "xmlns=\"prux:iq:bench\"><pvg>android-1.0-zolvi</pvg></query></iq>";

void BM_TcpEchoSameBytes(benchmark::State& state) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::thread peer([&] {
        asio::ip::tcp::socket s(io);
        acceptor.accept(s);
        s.set_option(asio::ip::tcp::no_delay(true));
        std::string buf(kRequest.size(), '\0');
        asio::error_code ec;
        while (asio::read(s, asio::buffer(buf), ec) == kRequest.size() && !ec) {
            asio::write(s, asio::buffer(kReply), ec);
            if (ec)
                break;
        }
    });
    asio::ip::tcp::socket c(io);
    c.connect(acceptor.local_endpoint());
    c.set_option(asio::ip::tcp::no_delay(true));
    std::string in(kReply.size(), '\0');
    std::vector<double> us;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        asio::write(c, asio::buffer(kRequest));
        asio::read(c, asio::buffer(in));
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    c.close();
    peer.join();
    Percentiles(state, us, gEcho);
}
BENCHMARK(BM_TcpEchoSameBytes)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gXmpp.medianUs > 0 && gEcho.medianUs > 0) {
        std::printf("median round trip: request task %.1f us, TCP echo %.1f us, ratio %.2f\n",
                    gXmpp.medianUs, gEcho.medianUs, gXmpp.medianUs / gEcho.medianUs);
    }
    return 0;
}

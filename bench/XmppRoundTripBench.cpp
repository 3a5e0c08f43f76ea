// Round trips of a request task against the in-process test server on
// loopback, beside a plain TCP echo of the same bytes measured in the same run.
// The server keeps no records of the traffic, so the figures are the client's.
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

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> us) {
    if (us.empty())
        return 0;
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

struct Figures {
    double medianUs = 0;
};
Figures gXmpp, gEcho, gOnNet, gEchoBeside;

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

std::unique_ptr<XmlElement> EchoReply(const XmlElement& iq) {
    auto r = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    r->AddAttr(XmppConstants::QN_TYPE, "result");
    r->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    r->AddAttr(XmppConstants::QN_FROM, "game.chat.test");
    r->AddElement(std::make_unique<XmlElement>(*iq.FirstElement()));
    return r;
}

// The test server answering the bench namespace, keeping no records.
class BenchServer {
public:
    BenchServer() : server_(Options()) { server_.SetResponder(kNs, EchoReply); }
    std::uint16_t Start() { return server_.Start(); }

private:
    static DevServerOptions Options() {
        DevServerOptions o;
        o.keepTraffic = false;
        return o;
    }
    DevServer server_;
};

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

    // One request task, posted from this thread, start to reply; false on failure.
    bool RoundTrip() {
        bool done = false, ok = false;
        FunctionHandler start([&] {
            StartRequest([&](bool success) {
                std::lock_guard g(lock_);
                done = true;
                ok = success;
                cv_.notify_all();
            });
        });
        net_.Post(&start);
        std::unique_lock g(lock_);
        cv_.wait(g, [&] { return done; });
        return ok;
    }

    // `count` requests issued on the network thread, each from the reply
    // handler of the one before; the time of each lands in `us`.
    bool RoundTripsOnNetworkThread(int count, std::vector<double>& us) {
        struct Chain {
            BenchClient* self;
            int left;
            std::vector<double>* us;
            Clock::time_point t0;
            bool failed = false;
            bool done = false;
            void Next() {
                t0 = Clock::now();
                self->StartRequest([this](bool success) {
                    us->push_back(Micros(Clock::now() - t0));
                    if (!success)
                        failed = true;
                    if (--left > 0 && !failed) {
                        Next();
                        return;
                    }
                    std::lock_guard g(self->lock_);
                    done = true;
                    self->cv_.notify_all();
                });
            }
        } chain{this, count, &us, Clock::now()};
        FunctionHandler start([&] { chain.Next(); });
        net_.Post(&start);
        std::unique_lock g(lock_);
        cv_.wait(g, [&] { return chain.done; });
        return !chain.failed;
    }

private:
    // Network thread.
    void StartRequest(std::function<void(bool)> finish) {
        auto task = std::make_shared<XmppRequestTask>(pump_->client(), "BenchTask");
        task->Request("get", Jid("game.chat.test"),
                      std::make_unique<XmlElement>(QName(kNs, "query"), true));
        task->Succeeded.Add([finish](XmppRequestTask*, const auto&) { finish(true); });
        task->Failed.Add([finish](XmppRequestTask*, const auto&) { finish(false); });
        task->Start();
    }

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

// The request and reply texts of one round trip, as they travel.
const std::string kRequest =
    "<iq type=\"get\" to=\"game.chat.test\" id=\"BenchTask12345\"><query "
    "xmlns=\"prux:iq:bench\"><pvg>android-1.0-zolvi</pvg></query></iq>";
const std::string kReply =
    "<iq type=\"result\" id=\"BenchTask12345\" from=\"game.chat.test\"><query "
    "xmlns=\"prux:iq:bench\"><pvg>android-1.0-zolvi</pvg></query></iq>";

// A peer thread that answers every request text with the reply text.
class EchoPair {
public:
    EchoPair() {
        peer_ = std::thread([this] {
            asio::ip::tcp::socket s(io_);
            acceptor_.accept(s);
            s.set_option(asio::ip::tcp::no_delay(true));
            std::string buf(kRequest.size(), '\0');
            asio::error_code ec;
            while (asio::read(s, asio::buffer(buf), ec) == kRequest.size() && !ec) {
                asio::write(s, asio::buffer(kReply), ec);
                if (ec)
                    break;
            }
        });
        client_.connect(acceptor_.local_endpoint());
        client_.set_option(asio::ip::tcp::no_delay(true));
    }
    ~EchoPair() {
        client_.close();
        peer_.join();
    }
    double RoundTrip() {
        const auto t0 = Clock::now();
        asio::write(client_, asio::buffer(kRequest));
        asio::read(client_, asio::buffer(in_));
        return Micros(Clock::now() - t0);
    }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    asio::ip::tcp::socket client_{io_};
    std::thread peer_;
    std::string in_ = std::string(kReply.size(), '\0');
};

void BM_RequestTaskRoundTrip(benchmark::State& state) {
    BenchServer server;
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
        us.push_back(Micros(Clock::now() - t0));
    }
    Percentiles(state, us, gXmpp);
}
BENCHMARK(BM_RequestTaskRoundTrip)->UseRealTime()->MinTime(2.0);

void BM_TcpEchoSameBytes(benchmark::State& state) {
    EchoPair echo;
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(echo.RoundTrip());
    }
    Percentiles(state, us, gEcho);
}
BENCHMARK(BM_TcpEchoSameBytes)->UseRealTime()->MinTime(2.0);

// Requests issued and answered on the network thread against the echo,
// alternating in blocks so that the machine's load falls on both alike. One
// iteration is one block of each.
void BM_NetworkThreadRoundTripBesideEcho(benchmark::State& state) {
    constexpr int kBlock = 200;
    BenchServer server;
    BenchClient client(server.Start());
    if (!client.Open()) {
        state.SkipWithError("login failed");
        return;
    }
    EchoPair echo;
    std::vector<double> onNet, beside;
    for (auto _ : state) {
        if (!client.RoundTripsOnNetworkThread(kBlock, onNet)) {
            state.SkipWithError("request failed");
            break;
        }
        for (int i = 0; i < kBlock; ++i)
            beside.push_back(echo.RoundTrip());
    }
    gOnNet.medianUs = Median(onNet);
    gEchoBeside.medianUs = Median(beside);
    state.counters["net_p50_us"] = gOnNet.medianUs;
    state.counters["echo_p50_us"] = gEchoBeside.medianUs;
    if (gEchoBeside.medianUs > 0)
        state.counters["ratio"] = gOnNet.medianUs / gEchoBeside.medianUs;
}
BENCHMARK(BM_NetworkThreadRoundTripBesideEcho)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gOnNet.medianUs > 0 && gEchoBeside.medianUs > 0) {
        std::printf(
            "median round trip issued on the network thread %.1f us, TCP echo beside it %.1f us, "
            "ratio %.2f\n",
            gOnNet.medianUs, gEchoBeside.medianUs, gOnNet.medianUs / gEchoBeside.medianUs);
    }
    if (gXmpp.medianUs > 0 && gEcho.medianUs > 0) {
        std::printf("median round trip: request task %.1f us, TCP echo %.1f us, ratio %.2f\n",
                    gXmpp.medianUs, gEcho.medianUs, gXmpp.medianUs / gEcho.medianUs);
    }
    return 0;
}

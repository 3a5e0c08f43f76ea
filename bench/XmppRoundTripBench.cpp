// Round trips of a request task on loopback beside a plain TCP echo of the
// same bytes, all measured in one run and interleaved in blocks so that the
// machine's load falls on each alike. The request goes to one of two peers:
// - the in-process test server, which parses every request and prints its
//   answer, so its own work is in the figure;
// - a canned peer, which answers every request with fixed bytes (only the id
//   copied in), so what the figure holds beyond the echo is the client's own
//   cost. It relays the login to the test server first.
// Each is issued on the network thread (from the reply handler of the one
// before) and from the main thread, the way the game issues its requests:
// posted to the network thread, the reply handed back through a futex the
// main thread sleeps on. Beside them, the main thread's hand-over alone (a
// handler posted to the network thread that hands straight back): what the
// main-thread figures pay for crossing threads, whatever the request. Built with
// MAVREL_COUNT_CALLS (bench_xmpp_roundtrip_counts) it also counts heap
// allocations and mutex locks per round trip and marks each block in a
// system call trace; its timings are not the ones to quote.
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
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <linux/futex.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifdef MAVREL_COUNT_CALLS
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gLocks{0};
}  // namespace

// The replacements pair malloc with free, which the compiler cannot see
// through the replaced operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

// Every mutex lock of the program, std::mutex and asio's alike, passes here.
extern "C" int pthread_mutex_lock(pthread_mutex_t* m) {
    using Lock = int (*)(pthread_mutex_t*);
    static const Lock real = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    gLocks.fetch_add(1, std::memory_order_relaxed);
    return real(m);
}
#endif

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

    // The processor time the network thread has used so far.
    double NetCpuUs() {
        timespec t{};
        OnNet([&] { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t); });
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    }

    // One request task, posted from this thread, start to reply; false on
    // failure. The reply comes back through one futex this thread sleeps on,
    // the cheapest hand-back there is (std::atomic::wait would spin first).
    bool RoundTrip() {
        reply_.store(0);
        FunctionHandler start(
            [this] { StartRequest([this](bool success) { HandBack(success ? 1 : 2); }); });
        net_.Post(&start);
        return AwaitHandBack() == 1;
    }

    // The main thread's hand-over alone: a handler posted to the network
    // thread that hands straight back, no request and no socket.
    double Hop() {
        reply_.store(0);
        const auto t0 = Clock::now();
        FunctionHandler start([this] { HandBack(1); });
        net_.Post(&start);
        AwaitHandBack();
        return Micros(Clock::now() - t0);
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
    // Network thread: ends the main thread's wait with `result`.
    void HandBack(int result) {
        reply_.store(result);
        syscall(SYS_futex, reinterpret_cast<int*>(&reply_), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr,
                0);
    }

    int AwaitHandBack() {
        while (reply_.load() == 0)
            syscall(SYS_futex, reinterpret_cast<int*>(&reply_), FUTEX_WAIT_PRIVATE, 0, nullptr,
                    nullptr, 0);
        return reply_.load();
    }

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
    // The main thread's hand-back: 0 waiting, 1 succeeded, 2 failed.
    std::atomic<int> reply_{0};
    static_assert(sizeof(std::atomic<int>) == sizeof(int));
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

bool SendAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t sent = ::send(fd, p, n, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        p += sent;
        n -= static_cast<std::size_t>(sent);
    }
    return true;
}

// A peer that relays one client's login to the test server and, once told to
// answer, answers every request itself with the reply text, the request's id
// copied in: no parsing or printing, so the client's own cost shows.
class CannedPeer {
public:
    explicit CannedPeer(std::uint16_t serverPort) {
        thread_ = std::thread([this, serverPort] { Run(serverPort); });
    }
    ~CannedPeer() {
        stop_.store(true);
        thread_.join();
    }
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    // From now on requests are answered here and never reach the server.
    void Answer() { answer_.store(true); }

private:
    void Run(std::uint16_t serverPort) {
        asio::ip::tcp::socket client(io_);
        acceptor_.accept(client);
        asio::ip::tcp::socket server(io_);
        server.connect({asio::ip::make_address("127.0.0.1"), serverPort});
        client.set_option(asio::ip::tcp::no_delay(true));
        server.set_option(asio::ip::tcp::no_delay(true));
        const int c = client.native_handle();
        const int s = server.native_handle();
        pollfd fds[2] = {{c, POLLIN, 0}, {s, POLLIN, 0}};
        static constexpr std::string_view kIdAttr = "id=\"";
        static constexpr std::string_view kEnd = "</iq>";
        const std::string_view head = "<iq type=\"result\" id=\"";
        const std::string_view tail = std::string_view(kReply).substr(kReply.find("\" from="));
        std::vector<char> in(1 << 16);
        std::size_t held = 0;
        std::vector<char> out(1 << 16);
        // A blocking receive gives up after 20 ms, so that a stop is seen.
        const timeval patience{0, 20'000};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        while (!stop_.load()) {
            // While it answers, the peer waits on the client's socket alone,
            // in a blocking receive as the echo's peer does, so that the two
            // peers cost the same per request; the server is no longer heard.
            const bool answering = answer_.load();
            if (!answering) {
                if (::poll(fds, 2, 20) <= 0)
                    continue;
                if (fds[1].revents != 0) {
                    const ssize_t n = ::recv(s, out.data(), out.size(), 0);
                    if (n <= 0 || !SendAll(c, out.data(), static_cast<std::size_t>(n)))
                        return;
                }
                if (fds[0].revents == 0)
                    continue;
            }
            const ssize_t n = ::recv(c, in.data() + held, in.size() - held, 0);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (n <= 0)
                return;
            // Asked again: the switch may have come while it polled.
            if (!answer_.load()) {
                if (!SendAll(s, in.data(), static_cast<std::size_t>(n)))
                    return;
                continue;
            }
            held += static_cast<std::size_t>(n);
            // Answer each whole request held; a part waits for the rest.
            std::string_view text(in.data(), held);
            std::size_t done = 0;
            for (std::size_t end; (end = text.find(kEnd, done)) != std::string_view::npos;) {
                const std::string_view request = text.substr(done, end + kEnd.size() - done);
                const std::size_t idAt = request.find(kIdAttr);
                const std::size_t idEnd = idAt == std::string_view::npos
                                              ? idAt
                                              : request.find('"', idAt + kIdAttr.size());
                if (idEnd == std::string_view::npos)
                    return;
                const std::string_view id =
                    request.substr(idAt + kIdAttr.size(), idEnd - idAt - kIdAttr.size());
                char* p = out.data();
                for (std::string_view part : {head, id, tail}) {
                    std::memcpy(p, part.data(), part.size());
                    p += part.size();
                }
                if (!SendAll(c, out.data(), static_cast<std::size_t>(p - out.data())))
                    return;
                done = end + kEnd.size();
            }
            std::memmove(in.data(), in.data() + done, held - done);
            held -= done;
        }
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answer_{false};
};

// What one variant measured: every round trip's time and, when counting,
// the calls it made.
struct Variant {
    const char* name;
    std::vector<double> us;
    std::uint64_t allocations = 0;
    std::uint64_t locks = 0;
    std::uint64_t trips = 0;
    double netCpuUs = 0;
};

struct Counts {
    std::uint64_t allocations = 0;
    std::uint64_t locks = 0;
};
Counts Now() {
#ifdef MAVREL_COUNT_CALLS
    return {gAllocations.load(), gLocks.load()};
#else
    return {};
#endif
}

// Runs `block` and books its round trips, calls and the client's network
// thread time to `v`.
template <class Block>
bool Measure(Variant& v, int trips, BenchClient* client, Block block) {
    const double cpu0 = client != nullptr ? client->NetCpuUs() : 0;
#ifdef MAVREL_COUNT_CALLS
    // Marks the block in a system call trace (strace -f): a write that fails.
    [[maybe_unused]] const auto marked = ::write(-1, v.name, std::strlen(v.name));
#endif
    const Counts before = Now();
    const bool ok = block();
    const Counts after = Now();
    v.netCpuUs += client != nullptr ? client->NetCpuUs() - cpu0 : 0;
    v.allocations += after.allocations - before.allocations;
    v.locks += after.locks - before.locks;
    v.trips += static_cast<std::uint64_t>(trips);
    return ok;
}

std::vector<Variant> gVariants;
double gLoad1 = 0;

// One iteration is one block of each variant, in turn.
void BM_RoundTripsBesideEcho(benchmark::State& state) {
    constexpr int kBlock = 200;
    BenchServer server;
    const std::uint16_t port = server.Start();
    BenchClient direct(port);
    CannedPeer canned(port);
    BenchClient relayed(canned.Port());
    if (!direct.Open() || !relayed.Open()) {
        state.SkipWithError("login failed");
        return;
    }
    canned.Answer();
    EchoPair echo;
    std::vector<Variant> v{{"TCP echo", {}},
                           {"canned peer, issued on the network thread", {}},
                           {"canned peer, issued from the main thread", {}},
                           {"test server, issued on the network thread", {}},
                           {"test server, issued from the main thread", {}},
                           {"main thread to network thread and back", {}}};
    auto fromMain = [](BenchClient& client, std::vector<double>& us) {
        for (int i = 0; i < kBlock; ++i) {
            const auto t0 = Clock::now();
            if (!client.RoundTrip())
                return false;
            us.push_back(Micros(Clock::now() - t0));
        }
        return true;
    };
    for (auto _ : state) {
        bool ok = Measure(v[0], kBlock, nullptr, [&] {
            for (int i = 0; i < kBlock; ++i)
                v[0].us.push_back(echo.RoundTrip());
            return true;
        });
        ok = ok && Measure(v[1], kBlock, &relayed,
                           [&] { return relayed.RoundTripsOnNetworkThread(kBlock, v[1].us); });
        ok = ok && Measure(v[2], kBlock, &relayed, [&] { return fromMain(relayed, v[2].us); });
        ok = ok && Measure(v[3], kBlock, &direct,
                           [&] { return direct.RoundTripsOnNetworkThread(kBlock, v[3].us); });
        ok = ok && Measure(v[4], kBlock, &direct, [&] { return fromMain(direct, v[4].us); });
        ok = ok && Measure(v[5], kBlock, &direct, [&] {
                 for (int i = 0; i < kBlock; ++i)
                     v[5].us.push_back(direct.Hop());
                 return true;
             });
        if (!ok) {
            state.SkipWithError("request failed");
            break;
        }
    }
    const double echoUs = Median(v[0].us);
    const char* keys[] = {"echo", "canned_net", "canned_main", "server_net", "server_main", "hop"};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double us = Median(v[i].us);
        state.counters[std::string(keys[i]) + "_us"] = us;
        if (i > 0 && echoUs > 0)
            state.counters[std::string(keys[i]) + "_x"] = us / echoUs;
    }
    double load[1] = {0};
    if (getloadavg(load, 1) == 1)
        gLoad1 = load[0];
    gVariants = std::move(v);
}
BENCHMARK(BM_RoundTripsBesideEcho)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gVariants.empty())
        return 0;
    const double echoUs = Median(gVariants[0].us);
    std::printf("median round trips, one run, load average %.2f:\n", gLoad1);
    for (const Variant& v : gVariants) {
        const double us = Median(v.us);
        const double trips = static_cast<double>(std::max<std::uint64_t>(v.trips, 1));
        std::printf("  %-44s %7.1f us  %5.2f x echo", v.name, us, echoUs > 0 ? us / echoUs : 0.0);
        if (v.netCpuUs > 0)
            std::printf("  network thread busy %5.1f us", v.netCpuUs / trips);
#ifdef MAVREL_COUNT_CALLS
        std::printf("  %5.1f allocations  %5.1f locks per round trip (all threads)",
                    static_cast<double>(v.allocations) / trips,
                    static_cast<double>(v.locks) / trips);
#endif
        std::printf("\n");
    }
    return 0;
}

// Parsing a recorded stream of typical stanzas through the parser adapter into
// element trees, against expat alone reading the same bytes in the same run.
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

// The allocation-counting build (bench_xml_allocs) counts every heap
// allocation of the program, so the adapter's figure can say how many a
// stanza costs. The replaced operators slow the adapter's side by a few per
// cent, so the timing build (bench_xml_parse) leaves them out and its ratio
// against expat is not coloured by them. The benchmark runs on one thread: a
// plain count.
namespace {
std::uint64_t gHeapAllocations = 0;
}  // namespace

#ifdef MAVREL_COUNT_ALLOCATIONS
// The replacements pair malloc with free, which the compiler cannot see
// through the replaced operators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gHeapAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace {

using namespace mavrel;

constexpr int kStanzas = 10'000;

std::string MakeStream() {
    std::mt19937 rng(7);
    std::string s =
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
        "id='bench' version='1.0'>";
    for (int i = 0; i < kStanzas; ++i) {
        const int n = static_cast<int>(rng() % 1000);
        switch (i % 4) {
            case 0:
            case 1:
                s += "<iq type='result' id='PlayerSpawnTask" + std::to_string(i) + "' from='table" +
                     std::to_string(n) + "@game.127.0.0.1/t' to='p" + std::to_string(n) +
                     "@127.0.0.1/mavrel'><query xmlns='prux:iq:broadcast:spawn:character'>"
                     "<player>p" +
                     std::to_string(n) + "</player><card>" + std::to_string(n % 52) +
                     "</card><element id='" + std::to_string(n) +
                     "' type='2'/><cards><c>12</c><c>25</c><c>38</c></cards>"
                     "<combination>pure sequence</combination><building>1</building>"
                     "<tick>" +
                     std::to_string(i * 3) +
                     "</tick><power>120</power><health>900</health></query></iq>";
                break;
            case 2:
                s += "<message type='chat' from='f" + std::to_string(n) +
                     "@127.0.0.1/mavrel' to='me@127.0.0.1'><body>Good game &amp; well played, "
                     "see you at table " +
                     std::to_string(n) + "!</body></message>";
                break;
            default:
                s += "<presence from='f" + std::to_string(n) +
                     "@127.0.0.1/mavrel'><show>chat</show><status>In the lobby</status>"
                     "<priority>1</priority></presence>";
                break;
        }
    }
    return s;
}

const std::string& Stream() {
    static const std::string s = MakeStream();
    return s;
}

constexpr std::size_t kChunk = 4096;  // like socket reads

// The stream engine's split: each finished child of the root is one stanza.
class StanzaSink : public XmlParseHandler {
public:
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        if (depth_++ == 0) {
            header_ = XmlBuilder::BuildElement(ctx, name, atts);
            return;
        }
        builder_.StartElement(ctx, name, atts);
    }
    void EndElement(XmlParseContext& ctx, std::string_view name) override {
        if (--depth_ == 0) {
            return;
        }
        builder_.EndElement(ctx, name);
        if (depth_ == 1) {
            auto stanza = builder_.ReleaseBuiltElement();
            benchmark::DoNotOptimize(stanza.get());
            ++stanzas;
        }
    }
    void CharacterData(XmlParseContext& ctx, std::string_view text) override {
        if (depth_ > 1) {
            builder_.CharacterData(ctx, text);
        }
    }
    void Error(XmlParseContext&, mavrel::XML_Error) override { failed = true; }

    int stanzas = 0;
    bool failed = false;

private:
    int depth_ = 0;
    XmlBuilder builder_;
    std::unique_ptr<XmlElement> header_;
};

double RunAdapter() {
    const std::string& s = Stream();
    StanzaSink sink;
    XmlParser parser(&sink);
    for (std::size_t at = 0; at < s.size(); at += kChunk) {
        parser.Parse(s.data() + at, std::min(kChunk, s.size() - at), false);
    }
    return sink.failed ? -1 : sink.stanzas;
}

void NoStart(void*, const XML_Char*, const XML_Char**) {}
void NoEnd(void*, const XML_Char*) {}
void NoText(void*, const XML_Char*, int) {}

void RunExpat() {
    const std::string& s = Stream();
    XML_Parser p = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(p, NoStart, NoEnd);
    XML_SetCharacterDataHandler(p, NoText);
    for (std::size_t at = 0; at < s.size(); at += kChunk) {
        XML_Parse(p, s.data() + at, static_cast<int>(std::min(kChunk, s.size() - at)), XML_FALSE);
    }
    XML_ParserFree(p);
}

double gExpatSeconds = 0;
double gAdapterSeconds = 0;

void Report(benchmark::State& state, double seconds) {
    const double bytes = static_cast<double>(Stream().size()) * state.iterations();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["stanzas/s"] = benchmark::Counter(
        static_cast<double>(kStanzas) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6 / seconds);
}

void BM_ExpatAlone(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        RunExpat();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    gExpatSeconds = seconds / state.iterations();
    Report(state, seconds);
}

void BM_ParserAdapterToTrees(benchmark::State& state) {
    double seconds = 0;
    const std::uint64_t allocationsBefore = gHeapAllocations;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (RunAdapter() != kStanzas) {
            state.SkipWithError("stream did not parse");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    gAdapterSeconds = seconds / state.iterations();
    Report(state, seconds);
#ifdef MAVREL_COUNT_ALLOCATIONS
    state.counters["allocs/stanza"] =
        static_cast<double>(gHeapAllocations - allocationsBefore) /
        (static_cast<double>(kStanzas) * static_cast<double>(state.iterations()));
#else
    static_cast<void>(allocationsBefore);
#endif
    if (gExpatSeconds > 0) {
        state.counters["x_expat"] = gAdapterSeconds / gExpatSeconds;
    }
}

double Seconds(void (*run)()) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void RunAdapterChecked() {
    if (RunAdapter() != kStanzas) {
        std::abort();
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double gAlternatingRatio = 0;
double gWithConstantsRatio = 0;

// The two side by side: each iteration is one block of expat runs then one
// block of adapter runs, so load on the machine falls on both alike; the
// figure is the median of the blocks' ratios.
double Alternate(benchmark::State& state) {
    constexpr int kBlock = 3;
    std::vector<double> ratios;
    for (auto _ : state) {
        double expat = 0;
        double adapter = 0;
        for (int i = 0; i < kBlock; ++i) {
            expat += Seconds(RunExpat);
        }
        for (int i = 0; i < kBlock; ++i) {
            adapter += Seconds(RunAdapterChecked);
        }
        ratios.push_back(adapter / expat);
    }
    const double median = Median(ratios);
    state.counters["x_expat_median"] = median;
    state.counters["blocks"] = static_cast<double>(ratios.size());
    return median;
}

// No name of the stream is a constant: the parser resolves every name itself
// (and keeps the records of those it has read, as it does for any stream).
void BM_AdapterOverExpatAlternating(benchmark::State& state) {
    gAlternatingRatio = Alternate(state);
}

// As the client reads it: the stanza names are the stack's constants and the
// game names its request task's constants, all interned once.
void BM_AdapterOverExpatAlternatingWithConstants(benchmark::State& state) {
    static const std::vector<QName> constants = [] {
        std::vector<QName> names;
        for (const char* n : {"iq", "message", "presence", "body", "show", "status", "priority"}) {
            names.push_back(QName::Add("jabber:client", n));
        }
        for (const char* n : {"query", "player", "card", "element", "cards", "c", "combination",
                              "building", "tick", "power", "health"}) {
            names.push_back(QName::Add("prux:iq:broadcast:spawn:character", n));
        }
        for (const char* n : {"type", "id", "from", "to", "xmlns"}) {
            names.push_back(QName::Add("", n));
        }
        return names;
    }();
    benchmark::DoNotOptimize(constants.data());
    gWithConstantsRatio = Alternate(state);
}

BENCHMARK(BM_ExpatAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParserAdapterToTrees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdapterOverExpatAlternating)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Last: the names it interns stay interned.
BENCHMARK(BM_AdapterOverExpatAlternatingWithConstants)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("stream: %d stanzas, %zu bytes\n", kStanzas, Stream().size());
    benchmark::RunSpecifiedBenchmarks();
    if (gExpatSeconds > 0 && gAdapterSeconds > 0) {
        std::printf("parser adapter into trees / expat alone: %.2fx (one after the other)\n",
                    gAdapterSeconds / gExpatSeconds);
    }
    if (gAlternatingRatio > 0) {
        std::printf(
            "parser adapter into trees / expat alone: %.2fx (median of alternating "
            "blocks, no name interned; target: at most 1.5x)\n",
            gAlternatingRatio);
    }
    if (gWithConstantsRatio > 0) {
        std::printf(
            "parser adapter into trees / expat alone: %.2fx (median of alternating "
            "blocks, names interned as in the client; target: at most 1.5x)\n",
            gWithConstantsRatio);
    }
    benchmark::Shutdown();
    return 0;
}

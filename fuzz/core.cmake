# The codec is built into the target itself: it needs nothing else of the
# core library, which this target therefore does not link.
mavrel_fuzzer(fuzz_battle_report BattleReportFuzz.cpp
  SOURCES ${PROJECT_SOURCE_DIR}/src/core/BattleReportCodec.cpp)
# A bundle source's manifest and bundles, as downloaded.
mavrel_fuzzer(fuzz_content_bundle ContentBundleFuzz.cpp LIBS mavrel_core DICT json.dict)

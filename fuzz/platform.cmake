# Deep links: the address parser and the checks built on it, without the
# client library the link's actions need.
mavrel_fuzzer(fuzz_deep_link DeepLinkFuzz.cpp
  SOURCES ${PROJECT_SOURCE_DIR}/src/platform/LinkAddress.cpp LIBS mavrel_device)

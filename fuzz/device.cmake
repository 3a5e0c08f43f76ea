mavrel_fuzzer(fuzz_config ConfigFuzz.cpp LIBS mavrel_device DICT json.dict)
# The files the client reads back from its data folder. The chat history's
# one source is built in: it needs only the XML reader of the core's layers.
mavrel_fuzzer(fuzz_saved_files SavedFilesFuzz.cpp
  SOURCES ${PROJECT_SOURCE_DIR}/src/core/DataBaseManager.cpp LIBS mavrel_xmpp DICT files.dict)

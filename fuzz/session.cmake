# The protocol tasks' replies and pushes, under a client fed in memory.
mavrel_fuzzer(fuzz_protocol_dispatch ProtocolDispatchFuzz.cpp LIBS mavrel_session DICT protocol.dict)

mavrel_fuzzer(fuzz_config ConfigFuzz.cpp LIBS mavrel_device DICT json.dict)

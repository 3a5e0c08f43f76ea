# Pictures from the network and the picture cache (PNG and JPEG).
mavrel_fuzzer(fuzz_picture PictureFuzz.cpp LIBS mavrel_engine)

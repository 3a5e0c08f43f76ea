mavrel_fuzzer(fuzz_xml_parser XmlParserFuzz.cpp LIBS mavrel_xmpp)
# Coverage feedback from the parser and the printer themselves, not only the harness.
target_compile_options(mavrel_xmpp PRIVATE -fsanitize=fuzzer-no-link,address,undefined)

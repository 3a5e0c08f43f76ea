mavrel_fuzzer(fuzz_xml_parser XmlParserFuzz.cpp LIBS mavrel_xmpp)

mavrel_fuzzer(fuzz_xml_parser XmlParserFuzz.cpp LIBS mavrel_xmpp DICT xml.dict)
mavrel_fuzzer(fuzz_stanza_stream StanzaStreamFuzz.cpp LIBS mavrel_xmpp DICT xml.dict)
mavrel_fuzzer(fuzz_stanza_trust StanzaTrustFuzz.cpp LIBS mavrel_xmpp DICT xml.dict)
mavrel_fuzzer(fuzz_jid JidFuzz.cpp LIBS mavrel_xmpp)
mavrel_fuzzer(fuzz_base64 Base64Fuzz.cpp LIBS mavrel_xmpp)
# The message classification lives in the session library, which needs the
# core library; its one source is built in instead.
mavrel_fuzzer(fuzz_message_kind MessageKindFuzz.cpp
  SOURCES ${PROJECT_SOURCE_DIR}/src/session/MessagePushTask.cpp LIBS mavrel_xmpp DICT xml.dict)
# The binding server's answers and the proxies' replies: bytes from outside
# before any XMPP is read.
mavrel_fuzzer(fuzz_bosh_response BoshResponseFuzz.cpp LIBS mavrel_xmpp DICT xml.dict)
mavrel_fuzzer(fuzz_proxy_reply ProxyReplyFuzz.cpp LIBS mavrel_xmpp)

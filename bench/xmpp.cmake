mavrel_benchmark(bench_xml_parse XmlParseBench.cpp LIBS mavrel_xmpp EXPAT::EXPAT)

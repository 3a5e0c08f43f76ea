mavrel_benchmark(bench_xml_parse XmlParseBench.cpp LIBS mavrel_xmpp EXPAT::EXPAT)
# The same benchmarks with every heap allocation counted (allocs/stanza); its
# timings are not the ones to quote.
mavrel_benchmark(bench_xml_allocs XmlParseBench.cpp LIBS mavrel_xmpp EXPAT::EXPAT)
target_compile_definitions(bench_xml_allocs PRIVATE MAVREL_COUNT_ALLOCATIONS)

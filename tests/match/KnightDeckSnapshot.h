#pragma once

#include <stdexcept>
#include <string>

#include "devserver/DevServerFixture.h"

namespace mavrel::battletest {

// The server's snapshot with a deck for six knights: the Knight is bound to
// triples of one suit, which the server finds by their card numbers and the
// screen by their values (spades Two to King are numbered by their value,
// the hearts' values are the spades' triples). Those cards are open at tick 0.
inline std::string KnightDeckSnapshot() {
    std::string text = DevServerFixture("table/snapshot.xml");
    const auto swap = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at == std::string::npos)
            throw std::logic_error("the snapshot has no " + from);
        text.replace(at, from.size(), to);
    };
    swap(
        R"(<combination comb="Pair">1,14,27;2,15,28</combination>)",
        R"(<combination comb="Color">2,4,6;3,5,7;8,10,12;9,11,13;15,17,19;16,18,20</combination>)");
    std::string open;
    for (int card = 2; card <= 20; ++card) {
        if (card != 14)
            open += (open.empty() ? "" : ",") + std::to_string(card) + ":0";
    }
    swap("<cardsopendt>1:0,2:0,3:0,4:0,5:40,6:80</cardsopendt>",
         "<cardsopendt>" + open + "</cardsopendt>");
    return text;
}

}  // namespace mavrel::battletest

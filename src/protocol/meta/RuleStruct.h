/*
 * Carries the four texts of a rule page, which the constructor moves into place;
 * TournamentStruct::parseRoolList builds such records directly in its list.
 */
#pragma once

#include <string>

namespace mavrel {

// One rule page of a tournament.
struct RuleStruct {
    RuleStruct(std::string id_, std::string url, std::string header_, std::string desc)
        : id(std::move(id_)),
          imgUrl(std::move(url)),
          header(std::move(header_)),
          description(std::move(desc)) {}

    std::string id;
    std::string imgUrl;
    std::string header;
    std::string description;
};

}  // namespace mavrel

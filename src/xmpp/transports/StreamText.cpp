/*
 * Scans stream text in a single forward pass, token by token, without building a tree or checking
 * that end tags match their start tags. ReadToken classifies the markup at each '<' and relies on
 * TagEnd for ordinary tags; Split and CompleteElements turn those tokens into a nesting depth,
 * while FirstElementName stops at the first opening tag. No state is kept between calls, so a
 * caller holding an unfinished tail has to pass it in again with the text that follows.
 */
#include "xmpp/transports/StreamText.h"

namespace mavrel {

namespace {
constexpr std::string_view kStreamTag = "stream:stream";

enum class Token { Start, End, Empty, Other, Incomplete };

// Reads the markup token at text[pos] == '<'; sets end past it.
Token ReadToken(std::string_view text, std::size_t pos, std::size_t& end) {
    // Comments, CDATA and processing instructions are tested before TagEnd, because a '>' or a
    // lone quote inside them would mislead its scan.
    if (text.substr(pos, 4) == "<!--") {
        const auto close = text.find("-->", pos + 4);
        end = close == std::string_view::npos ? std::string_view::npos : close + 3;
        return close == std::string_view::npos ? Token::Incomplete : Token::Other;
    }
    if (text.substr(pos, 9) == "<![CDATA[") {
        const auto close = text.find("]]>", pos + 9);
        end = close == std::string_view::npos ? std::string_view::npos : close + 3;
        return close == std::string_view::npos ? Token::Incomplete : Token::Other;
    }
    if (text.substr(pos, 2) == "<?") {
        const auto close = text.find("?>", pos + 2);
        end = close == std::string_view::npos ? std::string_view::npos : close + 2;
        return close == std::string_view::npos ? Token::Incomplete : Token::Other;
    }
    end = StreamText::TagEnd(text, pos);
    if (end == std::string_view::npos)
        return Token::Incomplete;
    if (text.substr(pos, 2) == "</")
        return Token::End;
    // end is one past '>', so end - 2 is the character before it: for "<a/>" at 0, end is 4 and
    // text[2] is '/'.
    return text[end - 2] == '/' ? Token::Empty : Token::Start;
}

bool NameIs(std::string_view text, std::size_t nameStart, std::string_view name) {
    if (text.substr(nameStart, name.size()) != name)
        return false;
    // The name must be followed by a delimiter, so "stream:streams" does not match.
    const std::size_t after = nameStart + name.size();
    if (after >= text.size())
        return false;
    const char c = text[after];
    return c == ' ' || c == '>' || c == '\t' || c == '\r' || c == '\n' || c == '/';
}
}  // namespace

// Expects from to be at the '<'. A '>' inside quotes does not end the tag: "<a b='x>y'>" gives 11,
// not 8.
std::size_t StreamText::TagEnd(std::string_view text, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::vector<StreamText::Piece> StreamText::Split(std::string_view text) {
    std::vector<Piece> out;
    std::string data;
    // Runs of nothing but white space are dropped; other data keeps its spacing.
    auto flush = [&] {
        if (data.find_first_not_of(" \t\r\n") != std::string::npos)
            out.push_back({Kind::Data, data});
        data.clear();
    };
    int depth = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            data.append(text.substr(pos));
            break;
        }
        data.append(text.substr(pos, lt - pos));
        std::size_t end = 0;
        const Token t = ReadToken(text, lt, end);
        if (t == Token::Incomplete) {
            data.append(text.substr(lt));
            break;
        }
        const auto token = text.substr(lt, end - lt);
        // The header does not raise depth, so stanzas after it start at depth 0 and the closing
        // stream tag is still recognised there.
        if (depth == 0 && t == Token::Start && NameIs(text, lt + 1, kStreamTag)) {
            flush();
            out.push_back({Kind::Header, std::string(token)});
        } else if (depth == 0 && t == Token::End && NameIs(text, lt + 2, kStreamTag)) {
            flush();
            out.push_back({Kind::Close, std::string(token)});
        } else if (depth == 0 && t == Token::Other && token.substr(0, 5) == "<?xml") {
            // the declaration belongs to no element
        } else {
            if (t == Token::Start)
                ++depth;
            else if (t == Token::End && depth > 0)
                --depth;
            data.append(token);
        }
        pos = end;
    }
    flush();
    return out;
}

std::size_t StreamText::CompleteElements(std::string_view text) {
    int depth = 0;
    std::size_t complete = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lt = text.find('<', pos);
        if (lt == std::string_view::npos)
            break;
        std::size_t end = 0;
        const Token t = ReadToken(text, lt, end);
        if (t == Token::Incomplete)
            break;
        if (t == Token::Start)
            ++depth;
        else if (t == Token::End && depth > 0)
            --depth;
        // Only a return to depth 0 moves the mark: "<a/><b>" gives 4. An open stream header counts
        // as unfinished here, unlike in Split.
        if (depth == 0)
            complete = end;
        pos = end;
    }
    return complete;
}

std::string StreamText::FirstElementName(std::string_view text) {
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        std::size_t end = 0;
        const Token t = ReadToken(text, pos, end);
        if (t == Token::Start || t == Token::Empty) {
            // The tag is complete, so its '>' guarantees that a delimiter is found.
            const auto nameEnd = text.find_first_of(" \t\r\n/>", pos + 1);
            return std::string(text.substr(pos + 1, nameEnd - pos - 1));
        }
        if (t == Token::Incomplete)
            return "";
        pos = end;
    }
    return "";
}

}  // namespace mavrel

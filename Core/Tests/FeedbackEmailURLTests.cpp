#include "TavrelCore/FeedbackEmailURL.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>
#include <vector>

using namespace tavrel;

namespace {

std::string percentDecoded(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            result.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

// What a mail app does with the link (RFC 6068): split the address from the
// query at the first "?", the query at "&", each item at its first "=".
struct ReadBack {
    std::string address;
    std::vector<std::pair<std::string, std::string>> fields;
};

ReadBack readBack(const std::string& link)
{
    EXPECT_EQ(link.rfind("mailto:", 0), 0u);
    std::string rest = link.substr(7);
    ReadBack result;
    size_t query = rest.find('?');
    result.address = percentDecoded(rest.substr(0, query));
    if (query == std::string::npos)
        return result;
    std::string items = rest.substr(query + 1);
    size_t begin = 0;
    while (begin <= items.size()) {
        size_t end = items.find('&', begin);
        std::string item = items.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        size_t equals = item.find('=');
        result.fields.emplace_back(percentDecoded(item.substr(0, equals)), percentDecoded(item.substr(equals + 1)));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return result;
}

} // namespace

TEST(FeedbackEmailURL, BuildsALinkWithSubjectThenBody)
{
    EXPECT_EQ(FeedbackEmailURL::make("team@example.com", "Feedback", "Line one\nLine two"),
              "mailto:team@example.com?subject=Feedback&body=Line%20one%0ALine%20two");
    EXPECT_EQ(FeedbackEmailURL::make("a@b", "", ""), "mailto:a@b?subject=&body=");
}

TEST(FeedbackEmailURL, ReadsBackEveryTextExactly)
{
    struct Case {
        const char* name;
        std::string address, subject, body;
    } cases[] = {
        {"reserved characters", "team@example.com", ":/?#[]@!$&'()*+,;=", "a=b&c=d#e?f+g h%20i"},
        {"line ends and tabs", "team@example.com", "two\r\nlines", "tab\there\nnext\r\nlast"},
        {"non-ASCII", "t\u00e9am@\u00e9xample.com", "R\u00fcckmeldung \U0001F3A7", "\u0645\u0631\u062d\u0628\u0627"},
        {"address kept as typed", "First.Last+tag@Example.COM", "x", "y"},
        {"percent and quotes in the address", "\"a%b\"@example.com", "x", "y"},
        {"other address oddities pass", "a@b@c", "x", "y"},
        {"leading dot", ".a@", "x", "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto link = FeedbackEmailURL::make(c.address, c.subject, c.body);
        ASSERT_TRUE(link.has_value());
        // Only characters a URI may hold; everything else is percent-encoded.
        for (unsigned char c : *link)
            EXPECT_TRUE(std::isalnum(c) || std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) !=
                                               std::string_view::npos)
                << int(c);
        ReadBack read = readBack(*link);
        EXPECT_EQ(read.address, c.address);
        ASSERT_EQ(read.fields.size(), 2u);
        EXPECT_EQ(read.fields[0], std::make_pair(std::string("subject"), c.subject));
        EXPECT_EQ(read.fields[1], std::make_pair(std::string("body"), c.body));
    }
}

TEST(FeedbackEmailURL, RefusesAddressesThatWouldBreakTheLink)
{
    for (std::string address :
         {std::string("no-at.example.com"), std::string(""), std::string(" team@example.com"),
          std::string("team@example.com\n"), std::string("te am@example.com"), std::string("team\t@example.com"),
          std::string("team\u00a0@example.com"), std::string("team@example.com\u2028"),
          std::string("team@example.com\u3000"), std::string("a?b@example.com"), std::string("a&b@example.com"),
          std::string("a#b@example.com"), std::string("team@ex\xffmple.com")}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(FeedbackEmailURL::make(address, "Feedback", "Body"), std::nullopt);
    }
    EXPECT_EQ(FeedbackEmailURL::make("team@example.com", "Feedback", "bad \xff byte"), std::nullopt);
}

#include "TavrelCore/FeedbackEmailURL.h"

#include "Platform/UnicodeText.h"

namespace tavrel::FeedbackEmailURL {

namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The address part may keep RFC 6068's "some-delims" as they are; a query
// value keeps only the unreserved characters, so "&", "=", "+" and "#" in a
// subject or body can never be read as structure.
std::string percentEncoded(std::string_view text, std::string_view alsoAllowed)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c) || alsoAllowed.find(static_cast<char>(c)) != std::string_view::npos) {
            result.push_back(static_cast<char>(c));
        } else {
            result.push_back('%');
            result.push_back(hex[c >> 4]);
            result.push_back(hex[c & 0x0f]);
        }
    }
    return result;
}

} // namespace

std::optional<std::string> make(std::string_view address, std::string_view subject, std::string_view body)
{
    if (!unicode::isValidUTF8(address) || !unicode::isValidUTF8(subject) || !unicode::isValidUTF8(body))
        return std::nullopt;
    if (address.find('@') == std::string_view::npos)
        return std::nullopt;
    if (unicode::containsWhitespace(address))
        return std::nullopt;
    if (address.find_first_of("?&#") != std::string_view::npos)
        return std::nullopt;

    return "mailto:" + percentEncoded(address, "!$'()*+,;:@") + "?subject=" + percentEncoded(subject, "") +
           "&body=" + percentEncoded(body, "");
}

} // namespace tavrel::FeedbackEmailURL

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel::FeedbackEmailURL {

// The feedback link "mailto:<address>?subject=<subject>&body=<body>", with the
// address and both values percent-encoded as RFC 6068 asks, so a mail app
// reads back exactly the texts given (line ends included).
//
// None for an address that would break the link: without "@", with any
// Unicode white space (line ends too, even at its ends), or with "?", "&"
// or "#"; and for any text that is not well-formed UTF-8. The address is
// not otherwise checked, trimmed or lower-cased.
std::optional<std::string> make(std::string_view address, std::string_view subject, std::string_view body);

} // namespace tavrel::FeedbackEmailURL

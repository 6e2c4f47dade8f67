#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The few Unicode rules the library needs for file names and addresses, on
// ICU. Every function takes UTF-8; an ill-formed sequence counts as one
// U+FFFD REPLACEMENT CHARACTER wherever text is transformed.
namespace tavrel::unicode {

bool isValidUTF8(std::string_view text);

// Removes every code point of general category Cc or Cf.
std::string removingControlCharacters(std::string_view text);

// True when some code point is of general category Cc or Cf.
bool containsControlCharacter(std::string_view text);

// True when some code point has the White_Space property (blanks, tabs and
// line ends of every script).
bool containsWhitespace(std::string_view text);

// Drops White_Space code points from both ends.
std::string trimmingWhitespace(std::string_view text);

// The default (root-locale) full lower-case mapping: the same answer on
// every machine, whatever its language.
std::string lowercased(std::string_view text);

// The number of user-perceived characters (extended grapheme clusters).
std::size_t characterCount(std::string_view text);

// The longest prefix of at most `byteLimit` UTF-8 bytes that ends on a
// grapheme boundary, so no character is ever split.
std::string truncatedToBytes(std::string_view text, std::size_t byteLimit);

} // namespace tavrel::unicode

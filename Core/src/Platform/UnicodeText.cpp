#include "Platform/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace tavrel::unicode {

namespace {

// Calls `visit(codePoint, begin, end)` for each code point, with its byte
// range; ill-formed bytes arrive as U+FFFD.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit&& visit)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    while (offset < length) {
        int32_t begin = offset;
        UChar32 codePoint;
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint < 0)
            codePoint = 0xFFFD;
        if (!visit(codePoint, begin, offset))
            return;
    }
}

bool isControl(UChar32 codePoint)
{
    auto category = u_charType(codePoint);
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

void requireSize(std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("text too long for Unicode processing");
}

std::string toUTF8(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace

bool isValidUTF8(std::string_view text)
{
    requireSize(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 codePoint;
        U8_NEXT(bytes, offset, length, codePoint);
        if (codePoint < 0)
            return false;
    }
    return true;
}

std::string removingControlCharacters(std::string_view text)
{
    requireSize(text);
    std::string result;
    result.reserve(text.size());
    forEachCodePoint(text, [&](UChar32 codePoint, int32_t begin, int32_t end) {
        // An ill-formed sequence arrives as U+FFFD and is written as one;
        // a real U+FFFD has no other encoding, so both write the same bytes.
        if (!isControl(codePoint))
            result.append(codePoint == 0xFFFD ? std::string_view("\xEF\xBF\xBD") : text.substr(begin, end - begin));
        return true;
    });
    return result;
}

bool containsControlCharacter(std::string_view text)
{
    requireSize(text);
    bool found = false;
    forEachCodePoint(text, [&](UChar32 codePoint, int32_t, int32_t) {
        found = isControl(codePoint);
        return !found;
    });
    return found;
}

bool containsWhitespace(std::string_view text)
{
    requireSize(text);
    bool found = false;
    forEachCodePoint(text, [&](UChar32 codePoint, int32_t, int32_t) {
        found = u_isUWhiteSpace(codePoint);
        return !found;
    });
    return found;
}

std::string trimmingWhitespace(std::string_view text)
{
    requireSize(text);
    icu::UnicodeString string =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t begin = 0;
    int32_t end = string.length();
    while (begin < end && u_isUWhiteSpace(string.char32At(begin)))
        begin = string.moveIndex32(begin, 1);
    while (end > begin) {
        int32_t previous = string.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(string.char32At(previous)))
            break;
        end = previous;
    }
    return toUTF8(icu::UnicodeString(string, begin, end - begin));
}

namespace {

bool isASCII(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

std::string lowercased(std::string_view text)
{
    requireSize(text);
    // The default mapping of ASCII letters is the ASCII one; file names and
    // extensions are mostly ASCII, and the history lower-cases thousands.
    if (isASCII(text)) {
        std::string result(text);
        for (char& c : result)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return result;
    }
    icu::UnicodeString string =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    string.toLower(icu::Locale::getRoot());
    return toUTF8(string);
}

namespace {

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

// Walks the grapheme boundaries of valid UTF-8 text; the boundaries are byte
// offsets because the iterator reads the UTF-8 in place.
template <typename Visit>
void forEachBoundary(const std::string& text, Visit&& visit)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    // Making an iterator costs far more than using one: one per thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !iterator)
        throw std::runtime_error("ICU grapheme iterator unavailable");
    iterator->setText(utext.get(), status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU grapheme iterator unavailable");
    for (int32_t boundary = iterator->first(); boundary != icu::BreakIterator::DONE; boundary = iterator->next())
        if (!visit(static_cast<std::size_t>(boundary)))
            return;
}

std::string wellFormed(std::string_view text)
{
    if (isValidUTF8(text))
        return std::string(text);
    return toUTF8(icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    requireSize(text);
    // In ASCII only CR LF joins two code points into one character.
    if (isASCII(text)) {
        std::size_t count = text.size();
        for (std::size_t i = 1; i < text.size(); ++i)
            if (text[i - 1] == '\r' && text[i] == '\n')
                --count;
        return count;
    }
    std::string valid = wellFormed(text);
    std::size_t boundaries = 0;
    forEachBoundary(valid, [&](std::size_t) {
        ++boundaries;
        return true;
    });
    // The boundaries include both ends; an empty text has one.
    return boundaries - 1;
}

std::string truncatedToBytes(std::string_view text, std::size_t byteLimit)
{
    requireSize(text);
    std::string valid = wellFormed(text);
    if (valid.size() <= byteLimit)
        return valid;
    std::size_t keep = 0;
    forEachBoundary(valid, [&](std::size_t boundary) {
        if (boundary > byteLimit)
            return false;
        keep = boundary;
        return true;
    });
    valid.resize(keep);
    return valid;
}

} // namespace tavrel::unicode

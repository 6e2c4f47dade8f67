#pragma once

#include <cstdint>
#include <set>
#include <string>

// What the engine accepts of an input that can be told without reading its
// audio: its extension and its size. Apart from AudioConversion.h so that a
// program which only hands files on to the app checks them the same way
// without linking the engine.
namespace tavrel::AudioConversion {

inline constexpr int64_t maximumBytes = 524'288'000;
// {"m4a", "wav", "aac"}, lower case.
const std::set<std::string>& supportedExtensions();

} // namespace tavrel::AudioConversion

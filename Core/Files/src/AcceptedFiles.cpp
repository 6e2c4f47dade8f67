#include "TavrelCore/AcceptedFiles.h"

namespace tavrel::AudioConversion {

const std::set<std::string>& supportedExtensions()
{
    static const std::set<std::string> extensions{"m4a", "wav", "aac"};
    return extensions;
}

} // namespace tavrel::AudioConversion

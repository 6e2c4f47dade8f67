#pragma once

#include <stdexcept>
#include <stop_token>

namespace tavrel {

// The cancellation of the task that runs an engine call. Long engine calls take
// a stop token; a default-constructed token can never be cancelled.
using CancellationToken = std::stop_token;

// Thrown by every engine call that sees its token cancelled. One distinct type,
// so callers can tell a cancel from a failure.
class CancellationError : public std::runtime_error {
public:
    CancellationError() : std::runtime_error("the operation was cancelled") { }
};

inline void checkCancellation(const CancellationToken& token)
{
    if (token.stop_requested())
        throw CancellationError();
}

} // namespace tavrel

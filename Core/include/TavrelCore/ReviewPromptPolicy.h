#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrel {

// When a completed share may be followed by the store's review prompt: at
// most once per app version, and never within 90 days of the last allowed
// request. A plain value; the app keeps it as JSON between uses.
class ReviewPromptPolicy {
public:
    // Seconds, as a floating-point count, so a stored time survives a round
    // trip through JSON exactly.
    using Instant = std::chrono::sys_time<std::chrono::duration<double>>;

    enum class ExportOutcome { completed, cancelled, failed };

    // 90 days of 86,400 seconds.
    static constexpr double cooldown = 7'776'000;

    // A stored form that is not JSON, not an object, lacks "requestedVersions"
    // as an array of strings or has a "lastRequestAt" that is not a number.
    class DecodingError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    ReviewPromptPolicy() = default;

    const std::set<std::string>& requestedVersions() const { return requestedVersions_; }
    const std::optional<Instant>& lastRequestAt() const { return lastRequestAt_; }

    // Whether a review may be requested now for `version`; when it may, the
    // request is recorded. Otherwise the policy is unchanged. A `now` before
    // the last request (a clock set back) counts as within the cooldown.
    bool recordRequest(ExportOutcome outcome, std::string_view version, Instant now);

    // {"requestedVersions": [...], "lastRequestAt": <seconds since
    // 2001-01-01 00:00:00 UTC>}; "lastRequestAt" only when set. Other keys
    // are ignored when decoding; a null "lastRequestAt" reads as unset.
    std::string encode() const;
    static ReviewPromptPolicy decode(std::string_view json);

    bool operator==(const ReviewPromptPolicy&) const = default;

private:
    std::set<std::string> requestedVersions_;
    std::optional<Instant> lastRequestAt_;
};

} // namespace tavrel

/*
 * Decides whether a review prompt may be requested and keeps that state across runs as JSON. The
 * state is the set of versions already asked about and the time of the last request. recordRequest
 * checks and updates that state. encode and decode convert it to and from JSON, storing the time
 * as seconds since the 2001 reference date.
 */
#include "TavrelCore/ReviewPromptPolicy.h"

#include <nlohmann/json.hpp>

namespace tavrel {

namespace {

// The stored dates count from 2001-01-01 00:00:00 UTC, the reference date of
// the platform whose defaults first held this value.
constexpr double referenceDateSince1970 = 978'307'200;

} // namespace

// Returns true only for a completed export with a non-empty version that has not been asked about
// before, once the cooldown has passed since the last request. A true answer also records the
// request.
bool ReviewPromptPolicy::recordRequest(ExportOutcome outcome, std::string_view version, Instant now)
{
    if (outcome != ExportOutcome::completed || version.empty())
        return false;
    if (requestedVersions_.contains(std::string(version)))
        return false;
    // The negated comparison also blocks the request when the difference is NaN.
    if (lastRequestAt_ && !((now - *lastRequestAt_).count() >= cooldown))
        return false;
    requestedVersions_.insert(std::string(version));
    lastRequestAt_ = now;
    return true;
}

std::string ReviewPromptPolicy::encode() const
{
    nlohmann::json object = nlohmann::json::object();
    object["requestedVersions"] = nlohmann::json::array();
    for (const auto& version : requestedVersions_)
        object["requestedVersions"].push_back(version);
    if (lastRequestAt_)
        object["lastRequestAt"] = lastRequestAt_->time_since_epoch().count() - referenceDateSince1970;
    // Versions come from the app bundle; an ill-formed byte is replaced rather
    // than making the whole policy unstorable.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ReviewPromptPolicy ReviewPromptPolicy::decode(std::string_view json)
{
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw DecodingError(std::string("not JSON: ") + error.what());
    }
    if (!object.is_object())
        throw DecodingError("not a JSON object");

    ReviewPromptPolicy policy;
    auto versions = object.find("requestedVersions");
    if (versions == object.end() || !versions->is_array())
        throw DecodingError("\"requestedVersions\" is not an array");
    for (const auto& version : *versions) {
        if (!version.is_string())
            throw DecodingError("\"requestedVersions\" holds a value that is not a string");
        policy.requestedVersions_.insert(version.get<std::string>());
    }

    auto last = object.find("lastRequestAt");
    // A missing or null value leaves the policy with no last request.
    if (last != object.end() && !last->is_null()) {
        if (!last->is_number())
            throw DecodingError("\"lastRequestAt\" is not a number");
        // Adding the offset back turns a stored 0 into 978307200 seconds after 1970.
        policy.lastRequestAt_ = Instant(std::chrono::duration<double>(last->get<double>() + referenceDateSince1970));
    }
    return policy;
}

} // namespace tavrel

#pragma once

#include "BundleInfo.h"
#include "TavrelCore/AcceptedFiles.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The inbox through which the share program hands audio to the app: a folder
// "AudioInbox" in the app group's container, holding one folder per entry,
// named by an upper-case UUID, with exactly one audio file in it:
//
//     AudioInbox/<UUID>/<name>.<m4a|aac|wav>
//
// An entry is copied into a hidden staging folder "AudioInbox/.<UUID>/" and
// only then renamed into place, so a reader never sees a half-written entry.
// The share program only adds entries under fresh UUIDs, the app only reads
// and removes the ones `pending` returned; nothing else coordinates the two.
//
// Every failure is a tavrel::FileError: our own refusals carry only a code,
// failures of the file system carry its errno and path.
namespace SharedAudioInbox {

// The largest file accepted (500 MiB): what the library imports.
inline constexpr std::int64_t maximumBytes = tavrel::AudioConversion::maximumBytes;

// Whether a lower-case file extension (without its dot) is one the library
// imports.
bool isAcceptedExtension(const QString& lowerCaseExtension);

// The inbox folder of the group named by the bundle information's
// "TavrelAppGroup". Creates nothing inside the container.
// Throws FileError(fileNoSuchFile) when the key is missing, empty or not a
// string, or the group has no container.
std::filesystem::path root(const BundleInfo& info = BundleInfo::main());

// Copies `source` into a new entry and returns the entry's file.
//
// The extension is the source's own when it is m4a, aac or wav (any letter
// case), else `fileExtension`; the name comes from `suggestedName` (or the
// source's file name) made safe for a file name, "Recording" when nothing
// usable is left. Entry files are readable by the owner only (mode 0600).
//
// Throws FileError:
// - fileReadUnsupportedScheme: neither extension is accepted;
// - fileReadTooLarge: the source is not a regular file, is a symbolic link,
//   is empty or is larger than maximumBytes;
// - the file system's error for any failing step (the source changing or
//   disappearing while it is copied counts as a read failure).
// After a failure the inbox holds no new entry and no staging folder; the
// inbox folder itself may have been created. The source is never changed.
std::filesystem::path enqueue(const std::filesystem::path& source, const std::filesystem::path& root,
                              const std::optional<std::string>& suggestedName = std::nullopt,
                              const std::optional<std::string>& fileExtension = std::nullopt);

// One file per usable entry, in folder-name order (not in order of arrival).
// Hidden items, folders not named by a UUID and folders without an m4a, aac
// or wav file are skipped. A missing inbox folder gives an empty list.
// Throws FileError when the inbox folder cannot be listed.
std::vector<std::filesystem::path> pending(const std::filesystem::path& root);

// Removes the entry folder holding `file`, with everything in it.
// Throws FileError(fileWriteNoPermission), removing nothing, when `file` does
// not lie in a UUID-named folder directly under `root`; the file system's
// error when the removal fails (part of the entry may then be gone).
void acknowledge(const std::filesystem::path& file, const std::filesystem::path& root);

// The steps of `enqueue` that touch the file system, in order. Tests install
// a hook that runs before each step (once per copied chunk for `copyChunk`)
// and may throw to make that step fail, or change the file system to
// simulate another process. Not for use outside tests.
enum class EnqueueStep { createRoot, createStaging, copyChunk, protectFile, renameEntry };
void setEnqueueHookForTesting(std::function<void(EnqueueStep)> hook);

} // namespace SharedAudioInbox

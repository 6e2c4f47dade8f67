#pragma once

#include <filesystem>

// Copies the regular file `source` to `target` so that no one ever sees a part
// of it there: the content goes into a new temporary file in the target's
// folder, is flushed to storage and is then renamed into place. The source is
// never changed.
//
// Without `replace`, anything already at `target` (or appearing there during
// the copy) stays and FileError(fileWriteFileExists) is thrown; with it, an
// existing file is replaced in one step. Every failure is a FileError, and the
// temporary file is gone afterwards. Blocks: call it off the main thread.
void copyFileSafely(const std::filesystem::path& source, const std::filesystem::path& target, bool replace);

#include "ConverterModel.h"

#include "SharedAudioInbox.h"

namespace fs = std::filesystem;

// The app side of the share program's inbox: one pending entry per call,
// taken like a picked file.

void ConverterModel::importSharedRecordingIfAvailable()
{
    if (isBusy() || !services_.inboxRoot)
        return;
    fs::path root;
    std::vector<fs::path> pending;
    try {
        root = services_.inboxRoot();
        pending = SharedAudioInbox::pending(root);
    } catch (...) {
        return;
    }
    if (pending.empty())
        return;
    const fs::path file = pending.front();
    // Removed once the import was attempted, whatever its outcome, so a broken
    // file is not offered again.
    const auto acknowledge = [file, root] {
        try {
            SharedAudioInbox::acknowledge(file, root);
        } catch (...) {
        }
    };
    importFile(file, acknowledge, acknowledge);
}

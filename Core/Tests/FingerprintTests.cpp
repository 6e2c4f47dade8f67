#include "TavrelCore/FileLibrary.h"
#include "TavrelCore/Platform/FileError.h"

#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tavrel;
namespace fs = std::filesystem;

TEST(Fingerprint, HashesKnownContent)
{
    fixtures::TemporaryFolder folder;
    const fs::path& dir = folder.path();
    struct { const char* name; std::string content; const char* sha256; } cases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / c.name, std::ios::binary) << c.content;
        EXPECT_EQ(FileLibrary::fingerprint(dir / c.name), c.sha256);
    }
    try {
        FileLibrary::fingerprint(dir / "missing");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::fileNoSuchFile);
    }
}

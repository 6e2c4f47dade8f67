#include "ExtensionContext.h"
#include "QtPrinting.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TEST(ExtensionContext, RegistersEachArgumentWithThePlatformsTypes)
{
    QTemporaryDir temporary;
    const fs::path base = temporary.path().toStdString();
    for (const char* name : {"a.m4a", "b.aac", "c.WAV", "d.mp3", "e.ogg", "f.txt"})
        std::ofstream(base / name) << "bytes";
    fs::create_directory(base / "folder");
    ::mkfifo((base / "pipe.m4a").c_str(), 0600);
    const QString dir = temporary.path() + u'/';

    struct Case {
        QString argument;
        QStringList types;
        std::optional<QString> suggestedName;
    };
    const Case cases[] = {
        {dir + "a.m4a", {"public.mpeg-4-audio", "public.file-url"}, "a.m4a"},
        {dir + "b.aac", {"public.aac-audio", "public.file-url"}, "b.aac"},
        {QUrl::fromLocalFile(dir + "c.WAV").toString(), {"com.microsoft.waveform-audio", "public.file-url"}, "c.WAV"},
        {dir + "d.mp3", {"public.mp3", "public.file-url"}, "d.mp3"},
        {dir + "e.ogg", {"public.audio", "public.file-url"}, "e.ogg"},
        {dir + "f.txt", {"public.plain-text", "public.file-url"}, "f.txt"},
        {dir + "folder", {"public.folder", "public.file-url"}, "folder"},
        // Not opened: a pipe must not block the start; it is no audio file.
        {dir + "pipe.m4a", {"public.data", "public.file-url"}, "pipe.m4a"},
        {dir + "missing.wav", {"com.microsoft.waveform-audio", "public.file-url"}, "missing.wav"},
        {"https://example.com/talk.m4a", {"public.url"}, std::nullopt},
    };
    QStringList arguments;
    for (const Case& c : cases)
        arguments.push_back(c.argument);

    const auto context = ExtensionContext::fromCommandLine(arguments, [] { return QByteArray("unused"); });

    ASSERT_EQ(context->inputItems().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].argument.toStdString());
        const auto& attachments = context->inputItems()[i].attachments;
        ASSERT_EQ(attachments.size(), 1u);
        EXPECT_EQ(attachments[0]->registeredTypeIdentifiers(), cases[i].types);
        EXPECT_EQ(attachments[0]->suggestedName(), cases[i].suggestedName);
    }
    EXPECT_TRUE(context->inputItems()[0].attachments[0]->hasItemConformingTo("public.audio"));
    EXPECT_FALSE(context->inputItems()[5].attachments[0]->hasItemConformingTo("public.audio"));
}

TEST(ExtensionContext, TextOnStandardInputIsOneTextItem)
{
    const auto context = ExtensionContext::fromCommandLine({}, [] { return QByteArray("hello"); });
    ASSERT_EQ(context->inputItems().size(), 1u);
    const auto& provider = context->inputItems()[0].attachments.at(0);
    EXPECT_EQ(provider->registeredTypeIdentifiers(), QStringList{"public.plain-text"});
    EXPECT_FALSE(provider->hasItemConformingTo("public.audio"));
    EXPECT_FALSE(provider->hasItemConformingTo("public.file-url"));

    EXPECT_TRUE(ExtensionContext::fromCommandLine({}, nullptr)->inputItems().empty());
}

TEST(ExtensionContext, CompletesOnce)
{
    ExtensionContext context({});
    int completions = 0;
    QObject::connect(&context, &ExtensionContext::requestCompleted, [&] { ++completions; });
    context.completeRequest();
    context.completeRequest();
    EXPECT_EQ(completions, 1);
}

} // namespace

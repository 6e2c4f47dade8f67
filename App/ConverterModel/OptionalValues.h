#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <optional>
#include <string>

// "Absent" as the views read it, said one way: a value whose `isPresent` is
// false, never an empty URL or a null. The model's optional files and texts
// reach QML in these; its optional records (AudioFacts, CompletedAudio,
// RepairPlanSummary) and messages (MessageValue) carry the same `isPresent`.

// A file of the library, or none (`converter.input`, `converter.playingURL`).
struct OptionalUrl {
    Q_GADGET
    QML_VALUE_TYPE(optionalUrl)
    QML_UNCREATABLE("Read from the converter model.")
    Q_PROPERTY(bool isPresent MEMBER isPresent CONSTANT)
    // The file URL; empty when absent.
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)

public:
    bool isPresent = false;
    QUrl url;

    static OptionalUrl of(const std::optional<std::filesystem::path>& file)
    {
        if (!file)
            return {};
        return {true, QUrl::fromLocalFile(QString::fromStdString(file->string()))};
    }

    bool operator==(const OptionalUrl&) const = default;
};

// A text that is not for reading out, or none (`converter.fingerprint`).
struct OptionalText {
    Q_GADGET
    QML_VALUE_TYPE(optionalText)
    QML_UNCREATABLE("Read from the converter model.")
    Q_PROPERTY(bool isPresent MEMBER isPresent CONSTANT)
    // Empty when absent.
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    bool isPresent = false;
    QString text;

    static OptionalText of(const std::optional<std::string>& text)
    {
        if (!text)
            return {};
        return {true, QString::fromStdString(*text)};
    }

    bool operator==(const OptionalText&) const = default;
};

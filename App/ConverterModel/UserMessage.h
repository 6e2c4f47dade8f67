#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

// A text for the user in the model's error or notice slot. A localized one
// keeps its key and arguments and is looked up each time it is read, so it
// follows a change of language while it is shown; a text a view wrote is
// shown as it was written.
class UserMessage {
public:
    UserMessage() = default;

    static UserMessage localized(QString key, QVariantList arguments = {});
    static UserMessage verbatim(QString text);
    // The message for a failure of an import, an opening, a reservation, a
    // conversion or an analysis (the table of ConverterErrors).
    static UserMessage forError(const std::exception_ptr& error);

    // The text in the language in effect.
    QString text() const;
    bool isLocalized() const { return !key_.isNull(); }
    const QString& key() const { return key_; }

    bool operator==(const UserMessage&) const = default;

private:
    QString key_;
    QVariantList arguments_;
    QString verbatim_;
};

Q_DECLARE_METATYPE(UserMessage)

// The error slot or the notice as the views read it (`converter.errorMessage`,
// `converter.notice`): the text in the language in effect when it is read, or
// none, when `isPresent` is false.
struct MessageValue {
    Q_GADGET
    QML_VALUE_TYPE(messageValue)
    QML_UNCREATABLE("Read from the converter model.")
    Q_PROPERTY(bool isPresent MEMBER isPresent CONSTANT)
    // Empty when absent.
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    bool isPresent = false;
    QString text;

    static MessageValue of(const std::optional<UserMessage>& message)
    {
        if (!message)
            return {};
        return {true, message->text()};
    }

    bool operator==(const MessageValue&) const = default;
};

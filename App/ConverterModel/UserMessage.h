#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <exception>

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

#include "UserMessage.h"

#include "ConverterErrors.h"
#include "L.h"

UserMessage UserMessage::localized(QString key, QVariantList arguments)
{
    UserMessage message;
    message.key_ = std::move(key);
    message.arguments_ = std::move(arguments);
    return message;
}

UserMessage UserMessage::verbatim(QString text)
{
    UserMessage message;
    message.verbatim_ = std::move(text);
    return message;
}

UserMessage UserMessage::forError(const std::exception_ptr& error) { return localized(converterErrorKey(error)); }

QString UserMessage::text() const
{
    if (!isLocalized())
        return verbatim_;
    return arguments_.isEmpty() ? L::text(key_) : L::format(key_, arguments_);
}

#include "FeedbackConfiguration.h"

#include "ComplianceConfiguration.h"
#include "SharedForQml.h"

#include "AppIdentity.h"
#include "AppLanguageSettings.h"
#include "BundleInfo.h"
#include "L.h"

#include "TavrelCore/FeedbackEmailURL.h"

#include <QSysInfo>

std::optional<QUrl> FeedbackConfiguration::reviewURL()
{
    return ComplianceConfiguration::website(QStringLiteral("ReviewURL"));
}

std::optional<QString> FeedbackConfiguration::emailAddress()
{
    QString address = ComplianceConfiguration::value(QStringLiteral("SupportEmail"));
    if (!ComplianceConfiguration::isPlausibleEmailAddress(address))
        return std::nullopt;
    return address;
}

QString FeedbackConfiguration::versionText()
{
    const QString build = BundleInfo::main().string(QStringLiteral("CFBundleVersion")).value_or(QString());
    if (build.isEmpty())
        return AppIdentity::version();
    return AppIdentity::version() + QStringLiteral(" (") + build + u')';
}

QString FeedbackConfiguration::systemVersion() { return QSysInfo::prettyProductName(); }

std::optional<QUrl> FeedbackConfiguration::emailURL()
{
    const auto address = emailAddress();
    if (!address)
        return std::nullopt;
    const QString name = AppIdentity::name();
    //% "\n\n\n—\nApp: %1$@\nVersion: %2$@\nSystem: %3$@\nLanguage: %4$@"
    const QString body = L::format(QT_TRID_NOOP("feedback.emailBody"),
                                   {name, versionText(), systemVersion(), AppLanguageSettings::shared().language()});
    //% "%@ feedback"
    const QString subject = L::format(QT_TRID_NOOP("feedback.emailSubject"), {name});
    const auto link = tavrel::FeedbackEmailURL::make(address->toStdString(), subject.toStdString(), body.toStdString());
    if (!link)
        return std::nullopt;
    const QUrl url(QString::fromStdString(*link), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

FeedbackConfiguration::FeedbackConfiguration()
{
    connect(&ComplianceConfiguration::shared(), &ComplianceConfiguration::changed, this,
            &FeedbackConfiguration::changed);
    connect(&AppLanguageSettings::shared(), &AppLanguageSettings::selectionChanged, this,
            &FeedbackConfiguration::changed);
}

FeedbackConfiguration& FeedbackConfiguration::shared()
{
    static FeedbackConfiguration instance;
    return instance;
}

FeedbackConfiguration* FeedbackConfiguration::create(QQmlEngine*, QJSEngine*) { return sharedForQml(shared()); }

QString FeedbackConfiguration::reviewURLText() const
{
    const auto url = reviewURL();
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

QString FeedbackConfiguration::emailURLText() const
{
    const auto url = emailURL();
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

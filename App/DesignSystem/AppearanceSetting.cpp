#include "AppearanceSetting.h"

#include "StandardDefaults.h"

#include <QQmlEngine>

namespace {

QString storedValue()
{
    const QVariant value = StandardDefaults::open()->value(AppearanceSetting::key);
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("studio");
}

} // namespace

AppearanceSetting::AppearanceSetting(QObject* parent) : QObject(parent), rawValue_(storedValue()) {}

AppearanceSetting& AppearanceSetting::shared()
{
    static AppearanceSetting instance(nullptr);
    return instance;
}

void AppearanceSetting::reloadShared()
{
    AppearanceSetting& setting = shared();
    const QString stored = storedValue();
    if (stored != setting.rawValue_) {
        setting.rawValue_ = stored;
        emit setting.changed();
    }
}

AppearanceSetting* AppearanceSetting::create(QQmlEngine*, QJSEngine*)
{
    AppearanceSetting* setting = &shared();
    QQmlEngine::setObjectOwnership(setting, QQmlEngine::CppOwnership);
    return setting;
}

void AppearanceSetting::setRawValue(const QString& rawValue)
{
    {
        const auto defaults = StandardDefaults::open();
        defaults->setValue(key, rawValue);
        defaults->sync();
    }
    if (rawValue == rawValue_)
        return;
    rawValue_ = rawValue;
    emit changed();
}

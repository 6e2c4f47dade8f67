#include "SettingsHarness.h"

#include "FakeUrlOpener.h"

#include "ModelTestSupport.h"

#include "AppLanguageSettings.h"
#include "AppearanceSetting.h"
#include "BundleInfo.h"
#include "ComplianceConfiguration.h"
#include "OpenSourceNotices.h"
#include "SharedAudioInbox.h"
#include "StandardDefaults.h"
#include "SupportActions.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace fs = std::filesystem;

namespace {

QStringList contents(const fs::path& folder)
{
    QStringList paths;
    std::error_code error;
    if (!fs::exists(folder, error))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.append(QString::fromStdString(entry.path().lexically_relative(folder).string()));
    paths.sort();
    return paths;
}

// One per test file's engine, which owns it.
void registerSettingsSupport()
{
    qmlRegisterSingletonType<SettingsHarness>(
        "Tavrel.SettingsTests", 1, 0, "SettingsSupport",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsHarness(); });
}
Q_COREAPP_STARTUP_FUNCTION(registerSettingsSupport)

} // namespace

SettingsHarness::SettingsHarness() : opener_(std::make_shared<FakeUrlOpener>())
{
    SupportActions::shared().setUrlOpener(opener_);
}

SettingsHarness::~SettingsHarness()
{
    SupportActions::shared().setUrlOpener(nullptr);
    stopWork();
}

void SettingsHarness::stopWork()
{
    if (!model_)
        return;
    // A paused conversion would otherwise never end.
    model_->resumeBackgroundWork();
    model_->cancel();
    modeltest::waitUntil([this] { return !model_->isBusy(); });
    modeltest::settle();
}

ConverterModel* SettingsHarness::makeModel()
{
    stopWork();
    model_.reset();
    folders_ = std::make_unique<modeltest::ModelHarness>();
    // Conversions run as in the app; only a held one waits at the gate.
    folders_->gate = std::make_shared<modeltest::ConversionGate>();
    folders_->gate->letThrough(true);
    model_ = folders_->makeModel();
    QQmlEngine::setObjectOwnership(model_.get(), QQmlEngine::CppOwnership);
    return model_.get();
}

bool SettingsHarness::importRecording(const char* stem, double seconds)
{
    if (!model_)
        return false;
    const fs::path source = folders_->sources() / (stem + (" " + std::to_string(++recordings_)) + ".wav");
    return folders_->importAndWait(*model_, modeltest::writeRecording(source, seconds));
}

bool SettingsHarness::importAndConvert()
{
    if (!importRecording("Take", 0.3))
        return false;
    folders_->convertAndWait(*model_);
    return model_->screen() == ConverterScreen::result;
}

bool SettingsHarness::holdConversion()
{
    if (!importRecording("Held", 30))
        return false;
    // Background time taken away at once pauses the conversion; the pause
    // shows as its notice.
    return folders_->holdConversion(*model_) && model_->isBusy();
}

void SettingsHarness::releaseConversion()
{
    if (!model_)
        return;
    model_->resumeBackgroundWork();
    modeltest::waitUntil([this] { return !model_->isConverting(); });
    modeltest::settle();
}

bool SettingsHarness::addInboxEntry(const QString& name)
{
    if (!folders_)
        return false;
    const fs::path source = modeltest::writeRecording(folders_->sources() / ("inbox-" + name.toStdString()), 0.2);
    SharedAudioInbox::enqueue(source, folders_->inboxRoot(), name.toStdString());
    return true;
}

QStringList SettingsHarness::libraryContents() const
{
    if (!folders_)
        return {};
    QStringList paths;
    for (const char* folder : {"Imports", "Exports"}) {
        for (const QString& path : contents(folders_->libraryRoot() / folder))
            paths.append(QLatin1String(folder) + u'/' + path);
    }
    return paths;
}

QStringList SettingsHarness::inboxContents() const
{
    return folders_ ? contents(folders_->inboxRoot()) : QStringList();
}

void SettingsHarness::configure(const QVariantMap& values)
{
    BundleInfo::setMain(BundleInfo(QJsonObject::fromVariantMap(values)));
    ComplianceConfiguration::bundleInfoReplaced();
}

void SettingsHarness::resetSettings()
{
    {
        const auto defaults = StandardDefaults::open();
        defaults->clear();
        defaults->sync();
    }
    AppearanceSetting::reloadShared();
    // The shared language setting stays the same object: views are tied to it.
    AppLanguageSettings::shared().setSelection(AppLanguage::system);
}

QStringList SettingsHarness::openedUrls() const
{
    QStringList urls;
    for (const QUrl& url : opener_->opened)
        urls.append(url.toString(QUrl::FullyEncoded));
    return urls;
}

bool SettingsHarness::opensUrls() const { return opener_->accepts; }

void SettingsHarness::setOpensUrls(bool opens) { opener_->accepts = opens; }

void SettingsHarness::forgetOpenedUrls() { opener_->opened.clear(); }

QString SettingsHarness::clipboardText() const { return QGuiApplication::clipboard()->text(); }

void SettingsHarness::clearClipboard() const { QGuiApplication::clipboard()->clear(); }

bool SettingsHarness::useNoticesWithout(const QString& missing)
{
    const QDir shipped(QStringLiteral(":/notices"));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const QString target = notices_.filePath(name);
        QFile::remove(target);
        if (name != missing + QStringLiteral(".txt") && !QFile::copy(shipped.filePath(name), target))
            return false;
    }
    OpenSourceNotices::setFolder(notices_.path());
    return true;
}

void SettingsHarness::useShippedNotices() { OpenSourceNotices::setFolder(QStringLiteral(":/notices")); }

QColor SettingsHarness::pixel(QQuickItem* item, qreal x, qreal y) const
{
    if (!item || !item->window())
        return {};
    const QImage image = item->window()->grabWindow();
    const QPointF point = item->mapToScene(QPointF(x, y)) * image.devicePixelRatio();
    return image.pixelColor(point.toPoint());
}

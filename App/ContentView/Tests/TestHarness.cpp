#include "TestHarness.h"

#include "ConverterModel.h"
#include "GlyphCoverage.h"
#include "ModelTestSupport.h"
#include "ThemeEnvironment.h"

#include "Support/LibraryFixtures.h"
#include "TavrelCore/AudioConversion.h"

#include <QAccessible>
#include <QDir>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace fs = std::filesystem;

namespace {

fs::path localPath(const QUrl& url) { return fs::path(url.toLocalFile().toStdString()); }

QUrl fileURL(const fs::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }

} // namespace

TestHarness::TestHarness(QString artefactFolder, QObject* parent)
    : QObject(parent), artefactFolder_(std::move(artefactFolder))
{
    QDir().mkpath(artefactFolder_);
}

TestHarness::~TestHarness() { destroyModel(); }

ConverterModel* TestHarness::makeModel()
{
    destroyModel();
    folders_ = std::make_unique<modeltest::ModelHarness>();
    // Conversions run as in the app; only a held one waits at the gate.
    folders_->gate = std::make_shared<modeltest::ConversionGate>();
    folders_->gate->letThrough(true);
    model_ = folders_->makeModel();
    QQmlEngine::setObjectOwnership(model_.get(), QQmlEngine::CppOwnership);
    exportsAdded_ = 0;
    emit modelChanged();
    return model_.get();
}

void TestHarness::destroyModel()
{
    if (!model_)
        return;
    modeltest::settle();
    model_.reset();
    folders_.reset();
    emit modelChanged();
}

QUrl TestHarness::writeRecording(const QString& name, double seconds)
{
    if (!folders_)
        return {};
    return fileURL(modeltest::writeRecording(folders_->sources() / name.toStdString(), seconds));
}

QUrl TestHarness::writeM4A(const QString& name, double seconds)
{
    if (!folders_)
        return {};
    return fileURL(modeltest::writeM4A(folders_->sources() / name.toStdString(), seconds));
}

QUrl TestHarness::sourcesFolder() const { return folders_ ? fileURL(folders_->sources()) : QUrl(); }

// One real MP3 made once per run; exports are copies of it, so opening one
// reads a true duration and waveform.
fs::path TestHarness::sampleMP3()
{
    if (sampleMP3_.empty() || !fs::exists(sampleMP3_)) {
        static tavrel::fixtures::TemporaryFolder folder;
        const fs::path source = modeltest::writeRecording(folder.path() / "sample.wav", 0.5);
        sampleMP3_ = folder.path() / "sample.mp3";
        tavrel::AudioConversion::convert(source, sampleMP3_);
    }
    return sampleMP3_;
}

QVariantList TestHarness::addExports(int count, const QString& stem)
{
    QVariantList urls;
    if (!model_)
        return urls;
    const fs::path exports = folders_->libraryRoot() / "Exports";
    const fs::path sample = sampleMP3();
    for (int i = 0; i < count; ++i) {
        const int number = ++exportsAdded_;
        const std::string file = stem.toStdString() + " " + std::to_string(number) + ".mp3";
        const fs::path url = tavrel::fixtures::makeExport(exports, "export-" + std::to_string(number), file,
                                                          tavrel::fixtures::fakeFingerprint('a'));
        fs::copy_file(sample, url, fs::copy_options::overwrite_existing);
        urls.prepend(fileURL(url));
    }
    model_->refreshHistory();
    return urls;
}

bool TestHarness::removeFile(const QUrl& url)
{
    std::error_code error;
    return fs::remove(localPath(url), error);
}

bool TestHarness::fileExists(const QUrl& url) const { return fs::exists(localPath(url)); }

bool TestHarness::importAndWait(const QUrl& url) { return model_ && folders_->importAndWait(*model_, localPath(url)); }

bool TestHarness::holdConversion()
{
    if (!model_)
        return false;
    return folders_->holdConversion(*model_);
}

void TestHarness::releaseConversion()
{
    if (model_)
        model_->resumeBackgroundWork();
}

void TestHarness::settle() { modeltest::settle(); }

void TestHarness::setWindowTheme(QQuickItem* item, const QString& rawValue)
{
    if (!item || !item->window())
        return;
    auto* attached = qobject_cast<ThemeEnvironmentAttached*>(
        qmlAttachedPropertiesObject<ThemeEnvironment>(item->window(), /*create=*/true));
    attached->setTheme(AppTheme::fromRawValue(rawValue).value_or(AppTheme::studio));
}

bool TestHarness::grab(QQuickItem* item, const QString& name)
{
    if (!item || !item->window())
        return false;
    const QImage image = item->window()->grabWindow();
    return !image.isNull() && image.save(artefactFolder_ + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList TestHarness::missingGlyphs(QQuickItem* item) const
{
    QStringList found;
    QHash<QString, GlyphCoverage> coverages;
    const auto walk = [&](const auto& self, QQuickItem* node) -> void {
        if (!node->isVisible())
            return;
        if (node->inherits("QQuickText") || node->inherits("QQuickTextInput") || node->inherits("QQuickTextEdit")) {
            const QString text = node->property("text").toString();
            const QFont font = node->property("font").value<QFont>();
            auto coverage = coverages.find(font.key());
            if (coverage == coverages.end())
                coverage = coverages.insert(font.key(), GlyphCoverage(font));
            const QList<char32_t> missing = coverage->missing(text);
            if (!missing.isEmpty()) {
                const QString name = node->objectName().isEmpty() ? QString::fromLatin1(node->metaObject()->className())
                                                                  : node->objectName();
                found.append(QStringLiteral("%1 in \"%2\" (%3, %4)")
                                 .arg(GlyphCoverage::codePoints(missing), text, name, font.family()));
            }
        }
        for (QQuickItem* child : node->childItems())
            self(self, child);
    };
    if (item)
        walk(walk, item);
    return found;
}

QVariantMap TestHarness::accessible(QQuickItem* item) const
{
    QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!face || !face->isValid())
        return {};
    const QAccessible::State state = face->state();
    return {
        {QStringLiteral("role"), int(face->role())},
        {QStringLiteral("name"), face->text(QAccessible::Name)},
        {QStringLiteral("description"), face->text(QAccessible::Description)},
        {QStringLiteral("disabled"), bool(state.disabled)},
        {QStringLiteral("focusable"), bool(state.focusable)},
        {QStringLiteral("focused"), bool(state.focused)},
        {QStringLiteral("checked"), bool(state.checked)},
        {QStringLiteral("expanded"), bool(state.expanded)},
        {QStringLiteral("invisible"), bool(state.invisible)},
    };
}

QVariantList TestHarness::accessibleAncestors(QQuickItem* item) const
{
    QVariantList ancestors;
    QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    for (face = face ? face->parent() : nullptr; face && face->isValid(); face = face->parent()) {
        if (face->role() == QAccessible::Window || face->role() == QAccessible::Application)
            break;
        ancestors.append(QVariantMap{{QStringLiteral("role"), int(face->role())},
                                     {QStringLiteral("name"), face->text(QAccessible::Name)}});
    }
    return ancestors;
}

bool TestHarness::pressAccessibly(QQuickItem* item) const
{
    QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

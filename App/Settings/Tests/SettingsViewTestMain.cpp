#include "AppStart.h"
#include "SettingsHarness.h"
#include "TestHarness.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Tavrel_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ConverterModelPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tavrel_ContentViewPlugin)

// The settings screens' tests: every tst_*.qml in this folder, with the
// screen harness at `harness` (grabs, the accessibility bridge) and the
// settings harness at `settings`.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        AppStart::prepareProcess();
        AppStart::prepareApplication(*qGuiApp);
        harness_ = std::make_unique<TestHarness>(QStringLiteral(TAVREL_ARTEFACT_DIR));
        settings_ = std::make_unique<SettingsHarness>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        AppStart::prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("harness"), harness_.get());
        engine->rootContext()->setContextProperty(QStringLiteral("settings"), settings_.get());
    }

    void cleanupTestCase()
    {
        harness_->destroyModel();
        settings_.reset();
    }

private:
    QTemporaryDir home_;
    std::unique_ptr<TestHarness> harness_;
    std::unique_ptr<SettingsHarness> settings_;
};

QUICK_TEST_MAIN_WITH_SETUP(SettingsViewTests, Setup)

#include "SettingsViewTestMain.moc"

#include "AppStart.h"
#include "TestHarness.h"
#include "TestHome.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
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

// The screen tests: every tst_*.qml in this folder, with the harness at
// `harness` (see TestHarness.h).
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        useTestHome(home_);
        QStandardPaths::setTestModeEnabled(true);
        // Test mode keeps the settings of every test run on the machine in one
        // file; this run's stay its own, or a language another run has just
        // chosen would be this run's start value.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.filePath(QStringLiteral("settings")));
        AppStart::prepareProcess();
        AppStart::prepareApplication(*qGuiApp);
        harness_ = std::make_unique<TestHarness>(QStringLiteral(TAVREL_ARTEFACT_DIR));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        AppStart::prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("harness"), harness_.get());
    }

    void cleanupTestCase() { harness_->destroyModel(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<TestHarness> harness_;
};

QUICK_TEST_MAIN_WITH_SETUP(ContentViewTests, Setup)

#include "ContentViewTestMain.moc"

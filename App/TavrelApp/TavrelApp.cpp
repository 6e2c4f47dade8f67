#include "TavrelApp.h"

#include "AppStart.h"
#include "FileChoosers.h"
#include "OpenedFiles.h"
#include "SceneActivation.h"
#include "SingleInstance.h"
#include "WindowSize.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

TavrelApp::TavrelApp(ConverterServices services, std::optional<std::filesystem::path> storageRoot,
                     std::shared_ptr<AgeRangeService> ageRange, QObject* parent)
    : QObject(parent), model_(std::make_unique<ConverterModel>(std::move(storageRoot), std::move(services))),
      gate_(std::make_unique<RegionalAgeGate>(std::move(ageRange)))
{
    connect(&SceneActivation::shared(), &SceneActivation::activated, this, &TavrelApp::activate);
    // A drag resizes the window many times a second; the size is kept once it rests.
    sizeRest_.setSingleShot(true);
    sizeRest_.setInterval(400);
    connect(&sizeRest_, &QTimer::timeout, this, &TavrelApp::keepWindowSize);
}

TavrelApp::~TavrelApp()
{
    // The window's bindings read the model: the window goes first.
    delete window_.data();
}

int TavrelApp::run(QGuiApplication& app)
{
    const QList<QUrl> opened = OpenedFiles::fromArguments(app.arguments().mid(1), QDir::currentPath());
    SingleInstance instance(SingleInstance::defaultSocketPath());
    switch (instance.start(opened)) {
    case SingleInstance::Role::forwarded: return 0;
    case SingleInstance::Role::failed: return 1;
    case SingleInstance::Role::primary: break;
    }

    AppStart::prepareApplication(app);
    FileChoosers::applicationStarted();
    QQmlEngine engine;
    AppStart::prepareEngine(engine);
    TavrelApp scene;
    // Later starts are read on the event loop, so none is missed before this.
    connect(&instance, &SingleInstance::opened, &scene, &TavrelApp::open);
    QQuickWindow* window = scene.show(engine);
    if (!window)
        return 1;
    // Once the window shows: a portal that is slow to answer holds nothing up.
    connect(window, &QQuickWindow::frameSwapped, &scene, &FileChoosers::lookForPortal, Qt::SingleShotConnection);
    SceneActivation::shared().follow(app);
    scene.launch(opened);
    const int result = QGuiApplication::exec();
    scene.keepWindowSize();
    return result;
}

QQuickWindow* TavrelApp::show(QQmlEngine& engine)
{
    QQmlComponent component(&engine, AppStart::mainView());
    QObject* root = component.createWithInitialProperties({
        {QStringLiteral("converter"), QVariant::fromValue(model_.get())},
        {QStringLiteral("gate"), QVariant::fromValue(gate_.get())},
    });
    window_ = qobject_cast<QQuickWindow*>(root);
    if (!window_) {
        delete root;
        return nullptr;
    }
    // The view's size is the preferred one; the size the user gave the
    // window last time wins, and either must fit the screen.
    const QScreen* screen = window_->screen();
    window_->resize(WindowSize::initial(WindowSize::stored(), window_->size(), window_->minimumSize(),
                                        screen ? screen->availableGeometry().size() : QSize()));
    window_->show();
    // Only changes after the first size are the user's.
    connect(window_, &QWindow::widthChanged, &sizeRest_, qOverload<>(&QTimer::start));
    connect(window_, &QWindow::heightChanged, &sizeRest_, qOverload<>(&QTimer::start));
    return window_;
}

void TavrelApp::keepWindowSize()
{
    sizeRest_.stop();
    // A maximised or full-screen window says nothing about the size to open with.
    if (window_ && window_->windowStates() == Qt::WindowNoState && window_->isVisible())
        WindowSize::store(window_->size());
}

void TavrelApp::launch(const QList<QUrl>& opened)
{
    importOpened(opened);
    model_->importSharedRecordingIfAvailable();
}

void TavrelApp::open(const QList<QUrl>& urls)
{
    importOpened(urls);
    raise();
}

void TavrelApp::activate()
{
    model_->resumeBackgroundWork();
    model_->importSharedRecordingIfAvailable();
    gate_->activated();
}

void TavrelApp::importOpened(const QList<QUrl>& urls)
{
    // A file the app cannot read is never taken for a path; the model tells
    // the user it was not opened.
    std::vector<std::filesystem::path> files;
    bool unreadable = false;
    for (const QUrl& url : urls) {
        if (OpenedFiles::isLocal(url))
            files.push_back(url.toLocalFile().toStdString());
        else
            unreadable = true;
    }
    if (!files.empty() || unreadable)
        model_->importOpenedFiles(std::move(files), unreadable);
}

void TavrelApp::raise()
{
    if (!window_)
        return;
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

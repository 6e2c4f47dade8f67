#include "ExportServices.h"

#include "AppIdentity.h"
#include "StandardDefaults.h"

#include <QGuiApplication>

#include <chrono>
#include <optional>

namespace {

std::optional<ExportServices>& installedServices()
{
    static std::optional<ExportServices> services;
    return services;
}

} // namespace

ExportServices ExportServices::desktop()
{
    ExportServices services;
    services.handoff = makeDesktopFileHandoff();
    services.reviews = std::make_shared<DesktopStoreReviewRequester>();
    services.delay = makeEventLoopDelay();
    services.now = [] { return tavrel::ReviewPromptPolicy::Instant(std::chrono::system_clock::now()); };
    services.isForeground = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    services.openDefaults = [] { return StandardDefaults::open(); };
    services.version = AppIdentity::version();
    return services;
}

const ExportServices& ExportServices::installed()
{
    auto& services = installedServices();
    if (!services)
        services = desktop();
    return *services;
}

void ExportServices::install(ExportServices services) { installedServices() = std::move(services); }

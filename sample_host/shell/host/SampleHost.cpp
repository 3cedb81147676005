/*
 * Supplies one set of services and view models to a user interface and ties their lifetimes to a
 * scene. The factories for the main view model and the permissions work on the host's own objects,
 * so what a caller changes on the host is what their users get. `drive` comes once the user
 * interface exists, and from then on the stage holds both of them.
 */
#include "sample_host/shell/host/SampleHost.h"

#include "core_ui/desktop/Desktop.h"
#include "core_ui/windows/Application.h"
#include "shell/editions/MainUserInterface.h"

#include <QFile>
#include <QUrl>

namespace ol::sample {

namespace {

class PreferencesWindowInteractions final : public OLUserInteractions {
public:
    explicit PreferencesWindowInteractions(std::shared_ptr<SamplePreferencesMediator> mediator)
        : m_mediator(std::move(mediator))
    {
    }

    void teardownUserInteraction() override { m_mediator->closePreferences(); }

private:
    const std::shared_ptr<SamplePreferencesMediator> m_mediator;
};

class PreferencesWindowInteractionsFactory final : public OLUserInteractionsFactory {
public:
    explicit PreferencesWindowInteractionsFactory(std::shared_ptr<SamplePreferencesMediator> mediator)
        : m_mediator(std::move(mediator))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override
    {
        // Each interaction is a new object, but all of them close the preferences through the one
        // mediator, which they keep alive.
        return make<PreferencesWindowInteractions>(m_mediator);
    }

private:
    const std::shared_ptr<SamplePreferencesMediator> m_mediator;
};

} // namespace

SampleHost::SampleHost()
{
    // Taken by reference, so that the shared permissions object itself changes. A scene can still
    // deny one afterwards, as long as it does so before the user interface reads it.
    for (OLOSPermission& permission : systemPermissions->permissions)
        permission.status = OLOSPermissionStatus::Granted;
}

void SampleHost::didConstruct()
{
    // Only `Online` enables the controls, so `Connecting` disables them just as `Offline` does.
    observe(this, statusViewModel->connectivity, [this](Connectivity connectivity) {
        rcViewModel->rcIncomingConnectionControlsEnabled.set(connectivity == Connectivity::Online);
    });
}

OLUIMainViewModelFactory SampleHost::uiMainViewModelFactory() const
{
    // The factory holds its own shared pointer and gives the same view model at every call.
    return {[viewModel = uiMainViewModel] { return viewModel; }};
}

OLOSPermissionsViewModelFactory SampleHost::osPermissionsViewModelFactory() const
{
    return sample::osPermissionsViewModelFactory(systemPermissions);
}

std::shared_ptr<OLUserInteractionsFactory> SampleHost::preferencesWindowUserInteractionFactory() const
{
    return make<PreferencesWindowInteractionsFactory>(preferencesMediator);
}

void SampleHost::drive(Stage& stage, const std::shared_ptr<MainUserInterface>& userInterface)
{
    stage.keep(sharedFrom(this));
    stage.keep(userInterface);
    stage.onClose(weakCallback(userInterface.get(), &MainUserInterface::teardown));
    // With the user interface as the receiver, the connection ends when that object is destroyed.
    connect(Application::shared(), &Application::didBecomeActive, userInterface.get(),
            &MainUserInterface::applicationDidBecomeActive);
}

void SampleHost::openLogFiles()
{
    // The folder is made at the first call and stays a member, because `QTemporaryDir` deletes its
    // folder on destruction. Later calls append a line to the same file.
    if (!m_logFolder)
        m_logFolder.emplace();
    QFile log(m_logFolder->filePath(u"orvalink.log"_s));
    if (!m_logFolder->isValid() || !log.open(QIODevice::Append))
        return;
    const QString time = Desktop::current().now().toString(Qt::ISODate);
    log.write(u"%1 %2\n"_s.arg(time, statusViewModel->statusMessage.get()).toUtf8());
    // Closing writes out the buffered line before the file manager shows the file.
    log.close();
    Desktop::current().revealFiles({QUrl::fromLocalFile(log.fileName())});
}

} // namespace ol::sample

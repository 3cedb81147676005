/*
 * Routes requests for the machine to the desktop in force: the replacement if one is set, else a
 * system desktop made on first use. Public calls that show something outside the application first
 * ask whether it still runs a user interface, and only then go on to the implementation's
 * `OnMachine` call. Otherwise they do nothing, or answer as for a failure or a cancelled panel.
 */
#include "core_ui/desktop/Desktop.h"

#include "core_ui/desktop/SystemDesktop.h"
#include "core_ui/windows/Application.h"

#include <QCoreApplication>

namespace ol {

namespace {

Observable<std::shared_ptr<Desktop>>& replacement()
{
    static Observable<std::shared_ptr<Desktop>> desktop;
    return desktop;
}

Desktop& defaultDesktop()
{
    static std::unique_ptr<SystemDesktop> desktop;
    // The routine below empties the pointer as the application object is destroyed. A later call
    // then makes a new desktop and registers a new routine.
    if (!desktop) {
        desktop = std::make_unique<SystemDesktop>();
        // It owns windows, so it cannot wait for the end of the process.
        qAddPostRoutine([] { desktop.reset(); });
    }
    return *desktop;
}

} // namespace

Desktop& Desktop::current()
{
    const auto& desktop = replacement().get();
    return desktop ? *desktop : defaultDesktop();
}

std::shared_ptr<Desktop> Desktop::replace(std::shared_ptr<Desktop> desktop)
{
    // Copied before `set` drops the stored share, so the old desktop lives on for as long as the
    // caller keeps the result.
    auto previous = replacement().get();
    replacement().set(std::move(desktop));
    return previous;
}

Desktop::Desktop() = default;
Desktop::~Desktop() = default;

bool Desktop::openURL(const QUrl& url)
{
    return Application::runsUserInterface() && openURLOnMachine(url);
}

void Desktop::revealFiles(const QList<QUrl>& urls)
{
    if (Application::runsUserInterface())
        revealFilesOnMachine(urls);
}

bool Desktop::openPrivacySettings()
{
    return Application::runsUserInterface() && openPrivacySettingsOnMachine();
}

QList<QUrl> Desktop::runOpenPanel(const OpenPanel& panel)
{
    return Application::runsUserInterface() ? runOpenPanelOnMachine(panel) : QList<QUrl>();
}

void Desktop::beginOpenPanel(const OpenPanel& panel, QWidget* parent, Callback<void(const QList<QUrl>&)> completion)
{
    // The completion runs on both paths. Without a user interface it runs before this call
    // returns.
    if (Application::runsUserInterface())
        beginOpenPanelOnMachine(panel, parent, std::move(completion));
    else
        completion({});
}

std::optional<SaveChoice> Desktop::runSavePanel(const SavePanel& panel)
{
    return Application::runsUserInterface() ? runSavePanelOnMachine(panel) : std::nullopt;
}

void Desktop::showNotification(const DesktopNotification& notification)
{
    if (Application::runsUserInterface())
        showNotificationOnMachine(notification);
}

void Desktop::requestUserAttention()
{
    if (Application::runsUserInterface())
        requestUserAttentionOnMachine();
}

bool openAsURL(const QString& text)
{
    const QUrl url(text.trimmed());
    // A text without a scheme, such as `readme.txt`, can be valid but relative, so both checks are
    // needed.
    return url.isValid() && !url.isRelative() && Desktop::current().openURL(url);
}

} // namespace ol

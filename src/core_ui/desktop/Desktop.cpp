#include "core_ui/desktop/Desktop.h"

#include "core_ui/desktop/SystemDesktop.h"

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
    auto previous = replacement().get();
    replacement().set(std::move(desktop));
    return previous;
}

Desktop::Desktop() = default;
Desktop::~Desktop() = default;

bool openAsURL(const QString& text)
{
    const QUrl url(text.trimmed());
    return url.isValid() && !url.isRelative() && Desktop::current().openURL(url);
}

} // namespace ol

/*
 * Turns windows, modal runs and requests to the desktop into test failures for as long as the
 * object lives. The application-wide event filter only queues windows that show or are restored;
 * look(), run by a zero timer and once more by the destructor, reports and closes them. The same
 * look compares the desktop's lists and counters with the snapshot from the look before, then
 * moves the snapshot on, so that a request is reported once.
 */
#include "tests/support/NothingShows.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/MessageBoxes.h"

#include <QApplication>
#include <QWindowStateChangeEvent>

#include <gtest/gtest.h>

#include <cxxabi.h>

namespace ol::test {
namespace {

std::string nameOfClass(const std::type_info& type)
{
    // __cxa_demangle() returns a buffer from malloc(), hence std::free as the deleter, or null if
    // it fails; the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), {}, {}, {}), std::free);
    return name ? name.get() : type.name();
}

std::string describe(QWidget* widget)
{
    auto* window = qobject_cast<OLWindow*>(widget);
    if (const auto box = shownBoxIn(window))
        return "a message box \"" + box->title.toStdString() + "\"";
    const auto controller = window ? window->windowController() : nullptr;
    const std::string kind = controller ? nameOfClass(typeid(*controller)) : nameOfClass(typeid(*widget));
    return "a window of " + kind + " \"" + widget->windowTitle().toStdString() + "\"";
}

void closeShown(QWidget* widget)
{
    if (auto* window = qobject_cast<OLWindow*>(widget))
        window->close();
    else
        widget->close();
    // A widget may refuse close() in its close event; hide() takes it off the screen in that case
    // too.
    widget->hide();
}

QWidget* modalNow()
{
    if (OLWindow* window = Application::modalWindow())
        return window;
    return QApplication::activeModalWidget();
}

} // namespace

// What is there already forms the baseline: with two notifications recorded at this point, only
// the third and later ones fail, and a modal window that is open now is tolerated.
NothingShows::NothingShows(const FakeDesktop& desktop, std::string context)
    : m_desktop(desktop)
    , m_context(std::move(context))
    , m_reached(reachedBy(desktop))
    , m_modalBefore(modalNow())
{
    qApp->installEventFilter(this);
    m_timer.callOnTimeout([this] { look(); });
    // An interval of 0 fires on each turn of whichever event loop runs, which is how look() gets
    // its turn inside a nested modal loop.
    m_timer.start(0);
}

NothingShows::~NothingShows()
{
    // With the filter gone, windows that show while the last look closes others are not queued any
    // more.
    qApp->removeEventFilter(this);
    look();
}

bool NothingShows::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Restoring a minimised window sends no Show event.
    const bool isRestored = event->type() == QEvent::WindowStateChange && widget->isVisible() && !widget->isMinimized()
                            && static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
    const bool isShown = event->type() == QEvent::Show && !event->spontaneous();
    // Described once it is laid out, since a box fills in its texts as it shows.
    if (isShown && !m_shown.contains(widget))
        m_shown.append(widget);
    if (isRestored && !m_restored.contains(widget))
        m_restored.append(widget);
    return false;
}

NothingShows::Reached NothingShows::reachedBy(const FakeDesktop& desktop)
{
    return {.openedURLs = desktop.openedURLs.size(),
            .revealedFiles = desktop.revealedFiles.size(),
            .openPanels = desktop.openPanels.size(),
            .savePanels = desktop.savePanels.size(),
            .notifications = desktop.notificationTitles.size(),
            .attentionRequests = desktop.attentionRequests,
            .privacySettingsRequests = desktop.privacySettingsRequests};
}

void NothingShows::look()
{
    // m_modalBefore turns null when its window is deleted, so it can't match a new window at the
    // same address.
    if (QWidget* modal = modalNow(); modal && modal != m_modalBefore) {
        fail("a modal run began for " + describe(modal));
        closeShown(modal);
    }

    // The member is emptied before the loop: closing a window may show another, which then waits
    // in the fresh list for the next look instead of changing the list in use.
    for (const QPointer<QWidget>& widget : std::exchange(m_shown, {})) {
        if (!widget)
            continue;
        fail(describe(widget) + " showed");
        closeShown(widget);
    }
    for (const QPointer<QWidget>& widget : std::exchange(m_restored, {})) {
        if (!widget)
            continue;
        fail(describe(widget) + " came back on the screen");
        closeShown(widget);
    }

    // Counted after the windows are closed, so that what their closing asks of the desktop is
    // reported in this look.
    const Reached now = reachedBy(m_desktop);
    // With 2 entries reached and 5 now, mid(2) gives entries 2, 3 and 4.
    const auto since = [](const auto& list, qsizetype before) { return list.mid(before); };
    for (const QUrl& url : since(m_desktop.openedURLs, m_reached.openedURLs))
        fail("the address " + url.toString().toStdString() + " was opened");
    for (const QString& title : since(m_desktop.notificationTitles, m_reached.notifications))
        fail("a notification \"" + title.toStdString() + "\" showed");
    for (const OpenPanel& panel : since(m_desktop.openPanels, m_reached.openPanels))
        fail("an open panel \"" + panel.title.toStdString() + "\" showed");
    for (const SavePanel& panel : since(m_desktop.savePanels, m_reached.savePanels))
        fail("a save panel \"" + panel.title.toStdString() + "\" showed");
    if (now.revealedFiles > m_reached.revealedFiles)
        fail("files were revealed");
    if (now.attentionRequests > m_reached.attentionRequests)
        fail("the user's attention was requested");
    if (now.privacySettingsRequests > m_reached.privacySettingsRequests)
        fail("the privacy settings were opened");
    m_reached = now;
}

void NothingShows::fail(const std::string& what) const
{
    ADD_FAILURE() << "Nothing may show, but " << what << " " << m_context;
}

} // namespace ol::test

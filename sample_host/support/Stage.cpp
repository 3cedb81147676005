/*
 * Carries out the showing, waiting and ending of a stage. Views and bare widgets are wrapped in a
 * plain window controller, so all three forms of `show` end with the stage keeping a controller.
 * `closeWindows` belongs before `release`, since closing may still need what the stage holds.
 */
#include "sample_host/support/Scene.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/Application.h"
#include "sample_host/support/EventLoop.h"

#include <QApplication>
#include <QDialog>

namespace ol::sample {
namespace {

class PlainWindowController : public OLWindowController {
public:
    explicit PlainWindowController(QWidget* content = nullptr)
        : m_content(content)
    {
    }

protected:
    // Without content the base class supplies the window, as happens when a view controller is
    // shown.
    QWidget* loadWindow() override { return m_content ? m_content : OLWindowController::loadWindow(); }

private:
    QWidget* m_content;
};

std::shared_ptr<OLWindowController> sized(std::shared_ptr<OLWindowController> controller, QSize size)
{
    controller->window()->setResizable(true);
    // A default QSize is -1 x -1 and thus invalid, which leaves the window at its own size.
    if (size.isValid())
        controller->window()->setContentSize(size);
    return controller;
}

} // namespace

void Stage::show(const std::shared_ptr<OLWindowController>& controller)
{
    keep(controller)->showWindow();
}

std::shared_ptr<OLWindowController> Stage::show(const std::shared_ptr<OLViewController>& controller, QSize size)
{
    const auto window = ol::make<PlainWindowController>();
    window->setContentViewController(controller);
    show(sized(window, size));
    return window;
}

std::shared_ptr<OLWindowController> Stage::show(QWidget* content, QSize size)
{
    const auto window = sized(ol::make<PlainWindowController>(content), size);
    show(window);
    return window;
}

void Stage::settle()
{
    // Qualified, because the bare name would call this method again without end.
    sample::settle();
}

void Stage::waitUntil(const std::function<bool()>& condition)
{
    if (!sample::waitUntil(condition))
        qWarning("The scene never reached the state that it waits for.");
}

void Stage::onClose(std::function<void()> action)
{
    m_closeActions.push_back(std::move(action));
}

void Stage::closeWindows()
{
    closePopups();
    // The list is taken away first, so a second call does not repeat the actions, and an action
    // that calls `onClose` does not disturb this loop.
    for (const auto& action : std::exchange(m_closeActions, {}))
        action();
    // The system's own dialogs, such as its file panels, are no windows of ours.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Rejecting a dialog ends its `exec`, so a scene that waits there can return.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
    Application::closeAllWindows();
}

void Stage::release()
{
    // A vector does not promise in which order it destroys its elements, so they are removed from
    // the end one by one.
    while (!m_kept.empty())
        m_kept.pop_back();
    // Carries out the deferred deletions that the releases may have queued.
    settle();
}

} // namespace ol::sample

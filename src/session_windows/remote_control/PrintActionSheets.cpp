#include "session_windows/remote_control/PrintActionSheets.h"

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/remote_printing/OLRemotePrintingWindowControllerFactory.h"
#include "foundation/MainQueue.h"
#include "view_models/session_windows/remote_control/OLRemotePrintingClientViewModel.h"

namespace ol {

PrintActionSheets::PrintActionSheets(std::shared_ptr<OLRemotePrintingClientViewModel> remotePrintingViewModel,
                                     std::shared_ptr<OLRemotePrintingWindowControllerFactory> remotePrintingFactory,
                                     OLViewController* viewController)
    : m_remotePrintingViewModel(std::move(remotePrintingViewModel))
    , m_remotePrintingFactory(std::move(remotePrintingFactory))
    , m_viewController(viewController)
{
}

PrintActionSheets::~PrintActionSheets() = default;

void PrintActionSheets::didConstruct()
{
    auto& printing = *m_remotePrintingViewModel;
    printing.documentWindowCallback = weakCallback(this, [this] {
        const OLWindow* parent = window();
        return parent ? std::optional(parent->windowNumber()) : std::nullopt;
    });
    printing.systemPrintOperationFinishedCallback = weakCallback(this, &PrintActionSheets::operationDidFinish);
    printing.printActionWindowCallback = weakCallback(this, &PrintActionSheets::showPrintActionWindowWithViewModel);
}

OLWindow* PrintActionSheets::window() const
{
    OLWindow* window = m_viewController ? m_viewController->window() : nullptr;
    return window && !window->isClosed() ? window : nullptr;
}

void PrintActionSheets::showPrintActionWindowWithViewModel(const PrintAction& action)
{
    if (!action)
        return;
    action->operationFinishedCallback = weakCallback(this, &PrintActionSheets::operationDidFinish);

    OLWindow* parent = window();
    if (parent && parent->attachedSheet()) {
        m_cachedPrintActionViewModels.push_back(action);
        watchSheetsOf(parent);
    } else {
        runPrintActionSheetWithViewModel(action, parent);
    }
}

void PrintActionSheets::showNextPrintActionSheet()
{
    OLWindow* parent = window();
    if (m_cachedPrintActionViewModels.empty() || (parent && parent->attachedSheet()))
        return;
    const PrintAction next = m_cachedPrintActionViewModels.front();
    m_cachedPrintActionViewModels.pop_front();
    runPrintActionSheetWithViewModel(next, parent);
}

void PrintActionSheets::runPrintActionSheetWithViewModel(const PrintAction& action, OLWindow* parent)
{
    // The sheet keeps itself alive until it closes, so none is made that could not be shown.
    const auto sheet = parent ? m_remotePrintingFactory->newPrintActionWindowControllerWithViewModel(action) : nullptr;
    if (!sheet)
        return;
    m_awaitsOperation = true;
    watchSheetsOf(parent);
    parent->olBeginSheet(sheet);
}

void PrintActionSheets::watchSheetsOf(OLWindow* parent)
{
    disconnect(m_sheetEnds);
    m_sheetEnds = on(parent, &OLWindow::didEndSheet, &PrintActionSheets::sheetDidEnd);
}

void PrintActionSheets::operationDidFinish()
{
    m_awaitsOperation = false;
    showNextPrintActionSheet();
}

void PrintActionSheets::sheetDidEnd()
{
    // A turn later, because a window that is closing ends its sheets too.
    if (!std::exchange(m_awaitsOperation, false))
        dispatchAsync(this, &PrintActionSheets::showNextPrintActionSheet);
}

} // namespace ol

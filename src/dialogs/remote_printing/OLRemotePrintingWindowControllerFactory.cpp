/*
 * Runs the dialog in which the user decides about a remote print job, and builds it for callers.
 * The controller keeps no choices of its own: the widgets read the view model and send changes
 * back to it. OK and Cancel each tell the view model first and then let the base class close the
 * window.
 */
#include "dialogs/remote_printing/OLRemotePrintingWindowControllerFactory.h"

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/remote_printing/OLRemotePrintingPrintActionWindow.h"
#include "view_models/dialogs/remote_printing/OLRemotePrintingPrintActionViewModel.h"

namespace ol {
namespace {

constexpr int WindowWidth = 420;

class OLRemotePrintingPrintActionWindowController final : public OLDialogWindowController {
public:
    explicit OLRemotePrintingPrintActionWindowController(
        std::shared_ptr<OLRemotePrintingPrintActionViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

    // The view model is told before the base class closes the window. The controller keeps itself
    // alive only until then, so work that needs its members belongs before the base call.
    void closeDialogOK() override
    {
        m_viewModel->ok();
        OLDialogWindowController::closeDialogOK();
    }

    void closeDialogCancel() override
    {
        m_viewModel->cancel();
        OLDialogWindowController::closeDialogCancel();
    }

private:
    using ActionType = OLRemotePrintingActionType;

    QWidget* loadWindow() override
    {
        window()->setTitle(L10nGlobal::IDS_PRINTACTION_TITLE);
        window()->setContentWidth(WindowWidth);
        m_view = std::make_unique<ui::OLRemotePrintingPrintActionWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        // The bindings below capture this reference. It stays valid as long as the controller,
        // which holds the view model in a constant shared pointer.
        auto& job = *m_viewModel;
        bindText(m_view->documentName, [&job] {
            return job.documentName().isEmpty() ? L10nGlobal::IDS_PRINTACTION_UNTITLED() : job.documentName();
        });
        // An empty text hides the label, so a job without a known page count shows no line for it.
        bindTextOrHide(m_view->numberOfPages, [this] { return pagesText(); });

        bindChoice<ActionType>(
            {{m_view->printDocument, ActionType::PrintDocument},
             {m_view->openSystemPrintingWindow, ActionType::OpenSystemPrintingWindow},
             {m_view->openDocument, ActionType::OpenDocument}},
            {[this] { return chosenActionType(); }, [&job](ActionType type) { job.selectActionType(type); }});
        bindEnabled(m_view->printDocument, job.printDocumentEnabled);
        bindEnabled(m_view->openSystemPrintingWindow, job.openSystemPrintingWindowEnabled);
        bindEnabled(m_view->openDocument, job.openDocumentEnabled);

        // The placeholder depends on whether there are any printers at all, so it is set again
        // whenever the list of names changes.
        bind(m_view->printer, job.printerNames, [box = m_view->printer](const QStringList& names) {
            box->setPlaceholderText(names.isEmpty() ? L10nGlobal::IDS_PRINTACTION_NO_PRINTERS()
                                                    : L10nGlobal::IDS_PRINTACTION_CHOOSE_PRINTER());
        });
        bindItems(m_view->printer, job.printerNames);
        // The view model keeps the printer's name, the box an index. A name that is not in the
        // list gives -1, which leaves the box without a selection; the other way round, value()
        // turns an index out of range into an empty name.
        bindIndex(m_view->printer,
                  {[&job] { return int(job.printerNames().indexOf(job.selectedPrinterName())); },
                   [&job](int index) { job.selectedPrinterName.request(job.printerNames().value(index)); }});
        // The list can be used only while printing is both possible and the chosen action.
        bindEnabled(m_view->printer, [&job] { return job.printDocumentEnabled() && job.printDocumentState(); });

        bindChecked(m_view->dontAskAgain, job.dontAskAgainInThisSession);
        setDialogButtons(m_view->okButton, m_view->cancelButton);
    }

    // With 0 pages the text is empty, with 1 it is "1 page", and with 5 it is "5 pages".
    QString pagesText() const
    {
        const int pages = m_viewModel->numberOfPages();
        if (pages < 1)
            return {};
        return pages == 1 ? L10nGlobal::IDS_PRINTACTION_ONE_PAGE() : L10nGlobal::IDS_PRINTACTION_PAGES_P1(pages);
    }

    /// None of the cases while nothing is chosen.
    ActionType chosenActionType() const
    {
        // The view model has one state for each action. They are tested in this order, so the
        // first that is set decides which button is checked.
        if (m_viewModel->printDocumentState())
            return ActionType::PrintDocument;
        if (m_viewModel->openSystemPrintingWindowState())
            return ActionType::OpenSystemPrintingWindow;
        return m_viewModel->openDocumentState() ? ActionType::OpenDocument : ActionType{};
    }

    const std::shared_ptr<OLRemotePrintingPrintActionViewModel> m_viewModel;
    std::unique_ptr<ui::OLRemotePrintingPrintActionWindow> m_view;
};

} // namespace

std::shared_ptr<OLWindowController>
OLRemotePrintingWindowControllerFactoryImpl::newPrintActionWindowControllerWithViewModel(
    std::shared_ptr<OLRemotePrintingPrintActionViewModel> viewModel)
{
    if (!viewModel)
        return nullptr;
    auto controller = make<OLRemotePrintingPrintActionWindowController>(std::move(viewModel));
    // Gives the controller a shared pointer to itself, so that the dialog stays open even if the
    // caller drops the returned one.
    controller->setInstance(controller);
    return controller;
}

} // namespace ol

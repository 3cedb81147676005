/*
 * Shows the request help window in four situations: a new request, an active one, one whose
 * withdrawal is refused, and one that fails. Each scene prepares a SampleRequestHelpViewModel and
 * gives it to a window controller. The last two then click the window's own buttons, so the error
 * takes the same path as for a user.
 */
#include "core_ui/windows/OLWindow.h"
#include "dialogs/request_help/OLRequestHelpWindowController.h"
#include "dialogs/request_help/RequestHelpTexts.h"
#include "sample_host/dialogs/request_help/SampleRequestHelpViewModel.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/support/Scene.h"

#include <QPushButton>

namespace ol::sample {

namespace {

void showNewRequest(Stage& stage)
{
    stage.show(make<OLRequestHelpWindowController>(make<SampleRequestHelpViewModel>()));
}

// The session is not active yet when this returns, because the view model answers on a later turn.
std::shared_ptr<SampleRequestHelpViewModel> activeRequest()
{
    const auto viewModel = make<SampleRequestHelpViewModel>();
    viewModel->createNewSupportSessionWithName(u"Mara Okafor"_outside,
                                               u"The printer at reception prints only blank pages."_outside, {});
    return viewModel;
}

void showActiveRequest(Stage& stage)
{
    stage.show(make<OLRequestHelpWindowController>(activeRequest()));
}

void showRefusedWithdrawal(Stage& stage)
{
    const auto viewModel = activeRequest();
    // With none left, deleteSessionWithCompletionHandler() answers TooManyDeleted.
    viewModel->withdrawalsLeft = 0;
    const auto dialog = make<OLRequestHelpWindowController>(viewModel);
    stage.show(dialog);
    // Withdrawing makes sense only once the session exists, so the click has to wait for the view
    // model's answer.
    stage.waitUntil([&viewModel] { return viewModel->sessionActive.get(); });
    for (QPushButton* button : dialog->window()->findChildren<QPushButton*>()) {
        // The button is found by its label, so this must stay the same text that the dialog uses.
        if (button->text() == L10nGlobal::IDS_REQUEST_HELP_DELETE_SESSION_CODE)
            button->click();
    }
}

void showFailedRequest(Stage& stage)
{
    const auto viewModel = make<SampleRequestHelpViewModel>();
    // The constructor fills in a name. Without one, creating the session ends in Failed.
    viewModel->sessionName.set({});
    const auto dialog = make<OLRequestHelpWindowController>(viewModel);
    stage.show(dialog);
    dialog->window()->defaultButton()->click();
}

const Scenes scenes{
    {u"dialogs/request_help"_s, showNewRequest},
    {u"dialogs/request_help/active"_s, showActiveRequest},
    {u"dialogs/request_help/withdrawal_refused"_s, showRefusedWithdrawal},
    {u"dialogs/request_help/failed"_s, showFailedRequest},
};

} // namespace

} // namespace ol::sample

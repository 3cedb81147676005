/*
 * Creates the pickers in which the user selects contacts for a call, chat, meeting, remote control
 * session or file transfer. Each method gets a view model for its purpose from
 * `m_plSelectViewModelFactory`, has `newPicker` wrap it in a titled picker, and then sets what is
 * special to that purpose. A missing view model leads to a null result, so callers have to be
 * ready for one.
 */
#include "partner_list/dialogs/OLInvitationPLSelectViewControllerFactory.h"

#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "partner_list/dialogs/SelectionLimitMessage.h"

namespace ol {

using namespace L10nGlobal;

namespace {

// Applies to call invitations; the other pickers made here get no limit of their own.
constexpr quint64 MostCallInvitees = 24;

} // namespace

OLInvitationPLSelectViewControllerFactory::OLInvitationPLSelectViewControllerFactory(
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory, OLPLSelectViewModelFactory plSelectViewModelFactory)
    : m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_plSelectViewModelFactory(std::move(plSelectViewModelFactory))
{
}

// The mail callback and the popover are left unnamed because a call invitation makes no use of
// them.
std::shared_ptr<OLViewController>
OLInvitationPLSelectViewControllerFactory::viewControllerForCallInvitation(IdsCallback callback, Callback<void()>,
                                                                           OLPopover*)
{
    const auto viewModel = m_plSelectViewModelFactory.newInviteToAudioVideoCallViewModelWithSelectCallback(callback);
    // Checked here although `newPicker` checks as well, because the limit is set on the view model
    // before the picker exists.
    if (!viewModel)
        return nullptr;
    viewModel->validSelectionLimit = MostCallInvitees;

    auto picker = newPicker(viewModel, IDS_VIDEO_CALL_INVITE_CONTACTS);
    picker->closeDialogOkayOnDoubleAction = true;
    // Captures the message box factory itself and not `this`, so the picker can still show the
    // message after this object is gone.
    picker->setInvalidSelectionCallback([boxes = m_messageBoxFactory](quint64 excess) {
        showSelectionLimitMessage(*boxes, IDS_VIDEO_CALL_SELECTION_LIMIT_EXCEEDED_CAPTION,
                                  IDS_VIDEO_CALL_SELECTION_LIMIT_EXCEEDED_TEXT_P1(excess));
    });
    return picker;
}

std::shared_ptr<OLViewController>
OLInvitationPLSelectViewControllerFactory::viewControllerForChatInvitation(IdsCallback callback, const Ids& excludedIds)
{
    // Needs no null check: a missing view model passes through `newPicker` as a null picker, and
    // nothing is set on it afterwards.
    return newPicker(m_plSelectViewModelFactory.newInviteToChatSelectViewModelWithExcludedIds(excludedIds, callback),
                     IDS_INVITE_FOR_BETTER_CHAT_TITLE);
}

std::shared_ptr<OLViewController> OLInvitationPLSelectViewControllerFactory::viewControllerForMeetingInvitation(
    IdsCallback callback, Callback<void()> sendMailCallback, OLPopover*)
{
    auto picker = newPicker(m_plSelectViewModelFactory.newInviteToMeetingViewModelWithSelectCallback(callback),
                            IDS_INVITE_CONTACT);
    // The options can only be set on a picker that exists; without a view model, null is returned
    // as it is.
    if (picker) {
        picker->closeDialogOkayOnDoubleAction = true;
        // Only the meeting picker gets an invite handler, which is the caller's way to send the
        // invitation by mail. The callback is moved, so it must not be used after this.
        picker->setInviteHandler(std::move(sendMailCallback));
    }
    return picker;
}

std::shared_ptr<OLViewController>
OLInvitationPLSelectViewControllerFactory::viewControllerForRemoteControlInvitation(ItemsCallback callback,
                                                                                    const Ids& excludedKestridIds)
{
    auto picker = newPicker(
        m_plSelectViewModelFactory.newInviteToRemoteControlSelectViewModelWithExcludedIds(excludedKestridIds, callback),
        IDS_INVITE_ADDITIONAL_PARTICIPANT_TITLE);
    // The explanatory line is peculiar to this picker. Unlike those for calls, meetings and files,
    // it leaves `closeDialogOkayOnDoubleAction` as it was.
    if (picker)
        picker->infoText.set(IDS_INVITE_ADDITIONAL_PARTICIPANT_INFO);
    return picker;
}

// The number of files serves the title alone; it doesn't affect which contacts are offered.
std::shared_ptr<OLViewController>
OLInvitationPLSelectViewControllerFactory::viewControllerForSendFile(ItemsCallback callback, int numberOfFiles)
{
    auto picker = newPicker(m_plSelectViewModelFactory.newSendFileViewModelWithSelectCallback(callback),
                            IDS_SENDFILE_SELECT_RECIPIENT_TITLE(numberOfFiles));
    if (picker)
        picker->closeDialogOkayOnDoubleAction = true;
    return picker;
}

// The one place where the pickers are made, so the picture loader and the enabled search are
// common to them all. It turns a null view model into a null picker, which callers must check
// before they set an option.
std::shared_ptr<OLPartnerListSelectWithTitleViewController>
OLInvitationPLSelectViewControllerFactory::newPicker(std::shared_ptr<OLPLSelectViewModel> viewModel,
                                                     const QString& title) const
{
    if (!viewModel)
        return nullptr;
    return make<OLPartnerListSelectWithTitleViewController>(std::move(viewModel), m_accountPictureLoaderFactory, title,
                                                            /*searchEnabled=*/true);
}

} // namespace ol

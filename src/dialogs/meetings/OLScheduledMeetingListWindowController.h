/*
 * Declares the controller of the meetings window. It keeps a list model for its whole life, a view
 * that exists only from loadWindow on, and a callback that receives each draft to edit, so the
 * owner decides how the editor is shown.
 */
#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingListViewModel.h"

#include <memory>

namespace ol {

// Only declared here, like the view struct below; unique_ptr can hold pointers to both as long as
// the constructor and destructor are defined where the types are complete.
template <typename T>
class ListModel;

namespace ui {
struct OLScheduledMeetingListWindow;
}

/// The user's scheduled meetings, earliest first. It can be shown again after it has closed.
class OLScheduledMeetingListWindowController final : public OLDialogWindowController {
public:
    using EditCallback = Callback<void(const std::shared_ptr<OLScheduledMeetingEditViewModel>&)>;

    OLScheduledMeetingListWindowController(std::shared_ptr<OLScheduledMeetingListViewModel> meetingListViewModel,
                                           OLScheduledMeetingViewModelFactory scheduledMeetingViewModelFactory,
                                           OLMailInvitationViewModelFactory mailInvitationViewModelFactory,
                                           EditCallback showEditMeetingDialogCallback);
    ~OLScheduledMeetingListWindowController() override;

    /// Null without a selection.
    std::shared_ptr<OLScheduledMeeting> selectedMeeting() const;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    void onStartMeeting();
    void onEditMeeting();
    void onDeleteMeeting();
    void onInviteMeeting();
    void onNewMeeting();

    const std::shared_ptr<OLScheduledMeetingListViewModel> m_meetingListViewModel;
    const OLScheduledMeetingViewModelFactory m_scheduledMeetingViewModelFactory;
    const OLMailInvitationViewModelFactory m_mailInvitationViewModelFactory;
    const EditCallback m_showEditMeetingDialogCallback;
    // The table is given a raw pointer to this model, so the pointer is const and the model is not
    // replaced while the controller lives.
    const std::unique_ptr<ListModel<std::shared_ptr<OLScheduledMeeting>>> m_meetings;
    std::unique_ptr<ui::OLScheduledMeetingListWindow> m_view;
};

} // namespace ol

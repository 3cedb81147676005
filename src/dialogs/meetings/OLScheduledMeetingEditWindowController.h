/*
 * Declares the editor's controller, which takes its view model when built and creates its widgets
 * only when the window loads.
 */
#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/dialogs/meetings/OLScheduledMeetingEditViewModel.h"

#include <memory>

class QDateEdit;
class QTimeEdit;

namespace ol {

namespace ui {
struct OLScheduledMeetingEditWindow;
}

/// Edits one scheduled meeting, and commits it on OK.
class OLScheduledMeetingEditWindowController final : public OLDialogWindowController {
public:
    explicit OLScheduledMeetingEditWindowController(std::shared_ptr<OLScheduledMeetingEditViewModel> editViewModel);
    // Defined in the .cpp file, where the view struct is complete; unique_ptr cannot delete a type
    // that is only declared.
    ~OLScheduledMeetingEditWindowController() override;

    void closeDialogOK() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    void bindInstant(QDateEdit* datePicker, QTimeEdit* timePicker, Observable<QDateTime>& instant);
    void bindTimeZone();
    QTimeZone timeZone() const;
    void editConferenceCallData();

    const std::shared_ptr<OLScheduledMeetingEditViewModel> m_editViewModel;
    // Null until loadWindow runs.
    std::unique_ptr<ui::OLScheduledMeetingEditWindow> m_view;
};

} // namespace ol

#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/dialogs/request_help/OLRequestHelpViewModel.h"

#include <memory>

namespace ol {

namespace ui {
struct OLRequestHelpWindow;
}

/// The sheet in which the user of this computer asks a supporter for help. However the user closes it, it ends with OK
/// and hands what was typed to the view model.
class OLRequestHelpWindowController final : public OLDialogWindowController {
public:
    explicit OLRequestHelpWindowController(std::shared_ptr<OLRequestHelpViewModel> viewModel);
    ~OLRequestHelpWindowController() override;

    void closeDialogOK() override;
    void closeDialogCancel() override { closeDialogOK(); }

private:
    void didConstruct() override;
    QWidget* loadWindow() override;
    void windowDidLoad() override;

    void contactSupporter();
    void deleteSessionCode();
    auto endOfRequest(const QString& adviceOnFailure);

    const std::shared_ptr<OLRequestHelpViewModel> m_viewModel;
    Observable<QString> m_name;
    Observable<QString> m_descriptionText;
    Observable<bool> m_isWaiting;
    std::unique_ptr<ui::OLRequestHelpWindow> m_view;
};

} // namespace ol

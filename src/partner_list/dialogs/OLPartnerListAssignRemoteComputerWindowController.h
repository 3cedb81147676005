#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "view_models/partner_list/dialogs/OLPartnerListAssignRemoteComputerDataSource.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPartnerListAssignRemoteComputerWindow;
}

/// Asks for the password of a computer that is to be assigned, until the data source has finished.
class OLPartnerListAssignRemoteComputerWindowController : public OLDialogWindowController {
public:
    /// The data source must not be null.
    explicit OLPartnerListAssignRemoteComputerWindowController(
        std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> dataSource);
    ~OLPartnerListAssignRemoteComputerWindowController() override;

protected:
    QWidget* loadWindow() override;
    void windowDidLoad() override;

private:
    void assignComputer();

    const std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource> m_dataSource;
    std::unique_ptr<ui::OLPartnerListAssignRemoteComputerWindow> m_view;
};

} // namespace ol

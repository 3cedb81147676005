#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "main_window_pages/remote_access/OLRemoteAccessCreateComputerViewController.h"
#include "partner_list/dialogs/OLPartnerListSelectViewController.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

namespace ol {

class OLRemoteAccessSelectWindowController;

namespace ui {
struct OLRemoteAccessSelectWindow;
}

enum class OLRemoteAccessSelectionType { addFromPartnerList = 0, addNewComputer = 1 };

struct OLRemoteAccessSelectWindowControllerFactory {
    std::shared_ptr<OLRemoteAccessSelectWindowController> newSelectWindowController() const;

    OLPLSelectViewModelFactory plSelectViewModelFactory;
    OLPLPropertiesViewModelFactory plPropertiesViewModelFactory;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
};

/// Asks which computer to set up for remote access: one of the partner list, or a new one.
/// Read the answer once the dialog has ended with OK.
class OLRemoteAccessSelectWindowController final : public OLDialogWindowController,
                                                   public OLPartnerListSelectViewControllerDelegate {
public:
    explicit OLRemoteAccessSelectWindowController(OLRemoteAccessSelectWindowControllerFactory inputs);
    ~OLRemoteAccessSelectWindowController() override;

    OLRemoteAccessSelectionType selectionType() const { return m_selectionType.get(); }
    /// Null while nothing is selected.
    std::shared_ptr<OLPLItemViewModel> selectedPartnerListItem() const;
    const std::optional<CreatedComputer>& selectedComputer() const { return m_selectedComputer; }

    void closeDialogOK() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void selectViewControllerChangedSelection(OLPartnerListSelectViewController&, const OLPLItems& items) override;

    void loadPanes();
    bool okButtonEnabled() const;
    void didCreateComputer(const Result<CreatedComputer>& result);

    const OLRemoteAccessSelectWindowControllerFactory m_inputs;
    std::unique_ptr<ui::OLRemoteAccessSelectWindow> m_view;
    std::shared_ptr<OLPartnerListSelectViewController> m_selectViewController;
    std::shared_ptr<OLRemoteAccessCreateComputerViewController> m_createComputerViewController;

    Observable<OLRemoteAccessSelectionType> m_selectionType{OLRemoteAccessSelectionType::addFromPartnerList};
    Observable<bool> m_hasSelection;
    Observable<bool> m_isCreating;
    std::optional<CreatedComputer> m_selectedComputer;
};

} // namespace ol

#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "main_window_pages/remote_access/OLRemoteAccessCreateComputerViewController.h"
#include "partner_list/dialogs/OLPartnerListSelectViewController.h"
#include "view_models/partner_list/dialogs/OLPLPropertiesViewModel.h"
#include "view_models/partner_list/dialogs/OLPLSelectViewModel.h"

namespace ol {

namespace ui {
struct OLRemoteAccessSelectWindow;
}

enum class OLRemoteAccessSelectionType { addFromPartnerList = 0, addNewComputer = 1 };

/// A dialog that asks which computer to set up for remote access: one of the partner list, or a new one.
/// Read the answer once it has ended with OK.
class OLRemoteAccessSelection : public OLDialogWindowController {
public:
    virtual OLRemoteAccessSelectionType selectionType() const = 0;
    /// Null while nothing is selected.
    virtual std::shared_ptr<OLPLItemViewModel> selectedPartnerListItem() const = 0;
    virtual const std::optional<CreatedComputer>& selectedComputer() const = 0;
};

class OLRemoteAccessSelectWindowControllerFactory {
public:
    virtual ~OLRemoteAccessSelectWindowControllerFactory() = default;
    virtual std::shared_ptr<OLRemoteAccessSelection> newSelectWindowController() const = 0;
};

struct OLRemoteAccessSelectWindowControllerFactoryImpl final : OLRemoteAccessSelectWindowControllerFactory {
    OLRemoteAccessSelectWindowControllerFactoryImpl(OLPLSelectViewModelFactory select,
                                                    OLPLPropertiesViewModelFactory properties,
                                                    std::shared_ptr<OLAccountPictureLoaderFactory> pictures);

    std::shared_ptr<OLRemoteAccessSelection> newSelectWindowController() const override;

    OLPLSelectViewModelFactory plSelectViewModelFactory;
    OLPLPropertiesViewModelFactory plPropertiesViewModelFactory;
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory;
};

class OLRemoteAccessSelectWindowController final : public OLRemoteAccessSelection,
                                                   public OLPartnerListSelectViewControllerDelegate {
public:
    explicit OLRemoteAccessSelectWindowController(OLRemoteAccessSelectWindowControllerFactoryImpl inputs);
    ~OLRemoteAccessSelectWindowController() override;

    OLRemoteAccessSelectionType selectionType() const override { return m_selectionType.get(); }
    std::shared_ptr<OLPLItemViewModel> selectedPartnerListItem() const override;
    const std::optional<CreatedComputer>& selectedComputer() const override { return m_selectedComputer; }

    void closeDialogOK() override;

private:
    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void selectViewControllerChangedSelection(OLPartnerListSelectViewController&, const OLPLItems& items) override;

    void loadPanes();
    bool okButtonEnabled() const;
    void didCreateComputer(const Result<CreatedComputer>& result);

    const OLRemoteAccessSelectWindowControllerFactoryImpl m_inputs;
    std::unique_ptr<ui::OLRemoteAccessSelectWindow> m_view;
    std::shared_ptr<OLPartnerListSelectViewController> m_selectViewController;
    std::shared_ptr<OLRemoteAccessCreateComputerViewController> m_createComputerViewController;

    Observable<OLRemoteAccessSelectionType> m_selectionType{OLRemoteAccessSelectionType::addFromPartnerList};
    Observable<bool> m_hasSelection;
    Observable<bool> m_isCreating;
    std::optional<CreatedComputer> m_selectedComputer;
};

} // namespace ol

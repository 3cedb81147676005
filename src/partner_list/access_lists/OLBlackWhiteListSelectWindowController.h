#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "partner_list/dialogs/OLPartnerListSelectViewController.h"
#include "view_models/partner_list/access_lists/OLBlackWhiteListViewModel.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;

namespace ui {
struct OLBlackWhiteListSelectWindow;
}

/// The sheet in which the user chooses what to add to an access list.
class OLBlackWhiteListSelectWindowController final : public OLDialogWindowController,
                                                     public OLPartnerListSelectViewControllerDelegate {
public:
    OLBlackWhiteListSelectWindowController(std::shared_ptr<OLBlackWhiteListSelectViewModel> viewModel,
                                           std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                           std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    ~OLBlackWhiteListSelectWindowController() override;

    /// Once the sheet has ended with OK. May be empty even then.
    const OLBlackWhiteListEntries& addedEntries() const { return m_addedEntries; }

    void closeDialogOK() override;

private:
    enum class Source { PartnerList, Company, Manual };

    QWidget* loadWindow() override;
    void windowDidLoad() override;
    void selectViewControllerChangedSelection(OLPartnerListSelectViewController&, const OLPLItems& items) override;

    bool isWhiteList() const { return m_viewModel->listType == OLBlackWhiteListType::WhiteList; }
    void showTexts();
    std::shared_ptr<OLPartnerListSelectViewController> newPicker();
    void addTypedEntry();

    const std::shared_ptr<OLBlackWhiteListSelectViewModel> m_viewModel;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;

    Observable<Source> m_source{Source::Manual};
    Observable<bool> m_hasPickedItems;
    Observable<QString> m_entryName;
    OLBlackWhiteListEntries m_addedEntries;
    std::shared_ptr<OLPartnerListSelectViewController> m_selectViewController;
    std::unique_ptr<ui::OLBlackWhiteListSelectWindow> m_view;
};

class OLBlackWhiteListSelectWindowControllerFactory {
public:
    virtual ~OLBlackWhiteListSelectWindowControllerFactory() = default;

    /// Null when the host gives no view model.
    virtual std::shared_ptr<OLBlackWhiteListSelectWindowController>
    newBlackWhiteListSelectWindowControllerWithListType(OLBlackWhiteListType listType) = 0;
};

class OLBlackWhiteListSelectWindowControllerFactoryImpl final : public OLBlackWhiteListSelectWindowControllerFactory {
public:
    OLBlackWhiteListSelectWindowControllerFactoryImpl(
        OLBlackWhiteListSelectViewModelFactory viewModelFactory,
        std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLBlackWhiteListSelectWindowController>
    newBlackWhiteListSelectWindowControllerWithListType(OLBlackWhiteListType listType) override;

private:
    const OLBlackWhiteListSelectViewModelFactory m_viewModelFactory;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol

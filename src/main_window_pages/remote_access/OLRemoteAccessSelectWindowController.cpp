#include "main_window_pages/remote_access/OLRemoteAccessSelectWindowController.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLWindow.h"
#include "main_window_pages/remote_access/RemoteAccessTexts.h"
#include "partner_list/dialogs/DialogHeader.h"
#include "ui_base/message_boxes/OLAlert.h"

namespace ol {

using SelectionType = OLRemoteAccessSelectionType;

namespace ui {

struct OLRemoteAccessSelectWindow {
    /// The same for both panes, so that the dialog does not jump.
    static constexpr int PaneHeight = 290;

    QRadioButton* fromPartnerList = radioButton(L10nGlobal::IDS_REMOTEACCESS_FROM_PARTNER_LIST);
    QRadioButton* newComputer = radioButton(L10nGlobal::IDS_REMOTEACCESS_NEW_COMPUTER);
    QWidget* addFromPartnerlistView = new QWidget;
    QWidget* addNewComputerView = new QWidget;
    OLSpinner* progress = spinner();
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_ADD);

    QWidget* root =
        Page{
            dialogHeader(u"add_to_queue"_s, title(L10nGlobal::IDS_REMOTEACCESS_ADD_COMPUTER)),
            Row{fromPartnerList, newComputer, stretch}.gap(Gap::Window),
            Stack{addFromPartnerlistView, addNewComputerView}.height(PaneHeight),
            ButtonRow{centered(progress), cancelButton, okButton},
        }
            .gap(Gap::Large);
};

} // namespace ui

OLRemoteAccessSelectWindowControllerFactoryImpl::OLRemoteAccessSelectWindowControllerFactoryImpl(
    OLPLSelectViewModelFactory select, OLPLPropertiesViewModelFactory properties,
    std::shared_ptr<OLAccountPictureLoaderFactory> pictures)
    : plSelectViewModelFactory(std::move(select))
    , plPropertiesViewModelFactory(std::move(properties))
    , accountPictureLoaderFactory(std::move(pictures))
{
}

std::shared_ptr<OLRemoteAccessSelection>
OLRemoteAccessSelectWindowControllerFactoryImpl::newSelectWindowController() const
{
    return make<OLRemoteAccessSelectWindowController>(*this);
}

OLRemoteAccessSelectWindowController::OLRemoteAccessSelectWindowController(
    OLRemoteAccessSelectWindowControllerFactoryImpl inputs)
    : m_inputs(std::move(inputs))
{
}

OLRemoteAccessSelectWindowController::~OLRemoteAccessSelectWindowController() = default;

std::shared_ptr<OLPLItemViewModel> OLRemoteAccessSelectWindowController::selectedPartnerListItem() const
{
    const OLPLItems items = m_selectViewController ? m_selectViewController->selectedItems() : OLPLItems();
    return items.empty() ? nullptr : items.front();
}

void OLRemoteAccessSelectWindowController::closeDialogOK()
{
    if (!okButtonEnabled())
        return;

    if (selectionType() == SelectionType::addNewComputer) {
        m_isCreating.set(true);
        m_createComputerViewController->createComputer(
            weakCallback(this, &OLRemoteAccessSelectWindowController::didCreateComputer));
    } else if (m_selectViewController->validateSelection()) {
        m_selectViewController->finishSelection();
        OLDialogWindowController::closeDialogOK();
    }
}

QWidget* OLRemoteAccessSelectWindowController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_REMOTEACCESS_ADD_COMPUTER);
    window()->setContentWidth(ui::PartnerDialogWidth);
    m_view = std::make_unique<ui::OLRemoteAccessSelectWindow>();
    return m_view->root;
}

void OLRemoteAccessSelectWindowController::windowDidLoad()
{
    loadPanes();

    bindChoice<SelectionType>({{m_view->fromPartnerList, SelectionType::addFromPartnerList},
                               {m_view->newComputer, SelectionType::addNewComputer}},
                              m_selectionType);
    bindDisabled(m_view->fromPartnerList, m_isCreating);
    bindVisible(m_view->addFromPartnerlistView,
                [this] { return selectionType() == SelectionType::addFromPartnerList; });
    bindVisible(m_view->addNewComputerView, [this] { return selectionType() == SelectionType::addNewComputer; });

    bindVisible(m_view->progress, m_isCreating);
    bindEnabled(m_view->okButton, [this] { return okButtonEnabled(); });
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

void OLRemoteAccessSelectWindowController::selectViewControllerChangedSelection(OLPartnerListSelectViewController&,
                                                                                const OLPLItems& items)
{
    m_hasSelection.set(!items.empty());
}

void OLRemoteAccessSelectWindowController::loadPanes()
{
    if (auto tree = m_inputs.plSelectViewModelFactory.newRemoteAccessViewModelWithSelectCallback({})) {
        m_selectViewController = make<OLPartnerListSelectViewController>(tree, m_inputs.accountPictureLoaderFactory);
        m_selectViewController->isSearchEnabled.set(true);
        m_selectViewController->buddySelectContentViewDelegate = weakFrom(this);
        embedSubview(m_view->addFromPartnerlistView, m_selectViewController->view());
    }

    if (auto properties = m_inputs.plPropertiesViewModelFactory.newPLPropertiesViewModelWithSelectedGroupId({})) {
        m_createComputerViewController = make<OLRemoteAccessCreateComputerViewController>(properties);
        embedSubview(m_view->addNewComputerView, m_createComputerViewController->view());
    }
}

bool OLRemoteAccessSelectWindowController::okButtonEnabled() const
{
    if (selectionType() == SelectionType::addFromPartnerList)
        return m_hasSelection();
    // A second commit would enter the computer twice.
    return m_createComputerViewController && !m_isCreating();
}

void OLRemoteAccessSelectWindowController::didCreateComputer(const Result<CreatedComputer>& result)
{
    m_isCreating.set(false);
    if (window()->isClosed())
        return;

    if (!result) {
        presentErrorAsSheet(result.error(), window());
        return;
    }
    m_selectedComputer = *result;
    OLDialogWindowController::closeDialogOK();
}

} // namespace ol

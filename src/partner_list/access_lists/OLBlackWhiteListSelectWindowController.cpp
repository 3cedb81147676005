#include "partner_list/access_lists/OLBlackWhiteListSelectWindowController.h"

#include "core_ui/layout/Embedding.h"
#include "partner_list/access_lists/OLBlackWhiteListSelectWindow.h"
#include "partner_list/dialogs/SelectionLimitMessage.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

using namespace L10nGlobal;

namespace {

using EntryType = OLBlackWhiteListEntryType;

constexpr quint64 SelectionLimit = 25;

} // namespace

OLBlackWhiteListSelectWindowController::OLBlackWhiteListSelectWindowController(
    std::shared_ptr<OLBlackWhiteListSelectViewModel> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModel(std::move(viewModel))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

OLBlackWhiteListSelectWindowController::~OLBlackWhiteListSelectWindowController() = default;

void OLBlackWhiteListSelectWindowController::closeDialogOK()
{
    const auto self = sharedFrom(this);
    switch (m_source.get()) {
    case Source::PartnerList:
        if (m_selectViewController) {
            if (!m_selectViewController->validateSelection())
                return;
            m_selectViewController->finishSelection();
        }
        break;
    case Source::Company:
        m_addedEntries = {{EntryType::Company, m_viewModel->companyId, m_viewModel->companyName}};
        break;
    case Source::Manual:
        addTypedEntry();
        break;
    }
    OLDialogWindowController::closeDialogOK();
}

QWidget* OLBlackWhiteListSelectWindowController::loadWindow()
{
    window()->setContentWidth(ui::OLBlackWhiteListSelectWindow::width);
    m_view = std::make_unique<ui::OLBlackWhiteListSelectWindow>();
    return m_view->root;
}

void OLBlackWhiteListSelectWindowController::windowDidLoad()
{
    showTexts();
    m_selectViewController = m_viewModel->isLoggedIn ? newPicker() : nullptr;
    embedSubview(m_view->contentView, m_selectViewController ? m_selectViewController->view() : ui::signedOutNotice());
    m_source.set(m_selectViewController ? Source::PartnerList : Source::Manual);

    bindChoice<Source>({{m_view->partnerListButton, Source::PartnerList},
                        {m_view->companyButton, Source::Company},
                        {m_view->manualButton, Source::Manual}},
                       m_source);
    bindVisible(m_view->contentView, [this] { return m_source() == Source::PartnerList; });
    bindVisible(m_view->addCompanyText, [this] { return m_source() == Source::Company; });
    bindVisible(m_view->entryName, [this] { return m_source() == Source::Manual; });
    bindText(m_view->entryName, m_entryName);

    bindEnabled(m_view->okButton, [this] { return m_source() != Source::PartnerList || m_hasPickedItems(); });
    setDialogButtons(m_view->okButton, m_view->cancelButton);
    if (m_source() == Source::Manual)
        window()->makeFirstResponder(m_view->entryName);
}

void OLBlackWhiteListSelectWindowController::selectViewControllerChangedSelection(OLPartnerListSelectViewController&,
                                                                                  const OLPLItems& items)
{
    m_hasPickedItems.set(!items.empty());
}

void OLBlackWhiteListSelectWindowController::showTexts()
{
    const QString title = isWhiteList() ? IDS_WHITELIST_ADD_TITLE : IDS_BLACKLIST_ADD_TITLE;
    window()->setTitle(title);
    m_view->headline->setText(title);
    ui::setTitle(m_view->manualButton, isWhiteList() ? IDS_WHITELIST_ADD_MANUALLY : IDS_BLACKLIST_ADD_MANUALLY);

    const QString& company = m_viewModel->companyName;
    const bool showCompanyOptions = isWhiteList() && m_viewModel->inCompany;
    ui::setTitle(m_view->companyButton, showCompanyOptions ? IDS_BLACK_WHITE_LIST_ADD_COMPANY_P1(company)
                                                           : QString(IDS_BLACKLIST_ADD_OWN_COMPANY_DISABLED));
    m_view->addCompanyText->setText(IDS_WHITELIST_COMPANY_DESCRIPTION(company, company));
    m_view->companyButton->setVisible(isWhiteList());
    m_view->companyButton->setEnabled(showCompanyOptions);
}

std::shared_ptr<OLPartnerListSelectViewController> OLBlackWhiteListSelectWindowController::newPicker()
{
    const OLPLSelectViewModelFactory& factory = m_viewModel->plSelectViewModelFactory;
    const auto& newDataSource = isWhiteList() ? factory.newAddToWhiteListViewModelWithSelectCallback
                                              : factory.newAddToBlackListViewModelWithSelectCallback;
    const auto dataSource = newDataSource(weakCallback(this, [this](const QString& name, quint64 identifier) {
        m_addedEntries.append({EntryType::Partner, identifier, name});
    }));
    if (!dataSource)
        return nullptr;
    dataSource->validSelectionLimit = SelectionLimit;

    auto picker = make<OLPartnerListSelectViewController>(dataSource, m_accountPictureLoaderFactory);
    picker->isSearchEnabled.set(true);
    picker->buddySelectContentViewDelegate = weakFrom(this);
    picker->invalidSelectionCallback = [boxes = m_messageBoxFactory](quint64 excess) {
        showSelectionLimitMessage(*boxes, excess);
    };
    return picker;
}

void OLBlackWhiteListSelectWindowController::addTypedEntry()
{
    const QString text = m_entryName.get();
    if (text.trimmed().isEmpty())
        return;

    switch (m_viewModel->entryTypeForString(text)) {
    case EntryType::Partner:
        m_addedEntries = {{EntryType::Partner, 0, text}};
        break;
    case EntryType::OrvalinkID:
        m_addedEntries = {{EntryType::OrvalinkID, 0, text.simplified().remove(u' ')}};
        break;
    default:
        m_messageBoxFactory->newMessageBoxWithTitle(IDS_ERROR, IDS_BLACKLIST_OLID_NO_OLID)->showMessageBoxModal();
    }
}

OLBlackWhiteListSelectWindowControllerFactoryImpl::OLBlackWhiteListSelectWindowControllerFactoryImpl(
    OLBlackWhiteListSelectViewModelFactory viewModelFactory,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLBlackWhiteListSelectWindowController>
OLBlackWhiteListSelectWindowControllerFactoryImpl::newBlackWhiteListSelectWindowControllerWithListType(
    OLBlackWhiteListType listType)
{
    auto viewModel = m_viewModelFactory.newBlackWhiteListSelectViewModelWithListType(listType);
    if (!viewModel)
        return nullptr;
    return make<OLBlackWhiteListSelectWindowController>(std::move(viewModel), m_accountPictureLoaderFactory,
                                                        m_messageBoxFactory);
}

} // namespace ol

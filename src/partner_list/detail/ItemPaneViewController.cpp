#include "partner_list/detail/ItemPaneViewController.h"

#include "partner_list/detail/EventFilters.h"
#include "partner_list/detail/actions/ActionViewControllers.h"
#include "partner_list/detail/headers/OLPartnerListPopoverHeaderBaseViewController.h"
#include "partner_list/detail/panes/OLPartnerListPopoverExtension.h"
#include "partner_list/dialogs/OLPLUtils.h"

namespace ol {

ItemPaneViewController::ItemPaneViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory, std::shared_ptr<OLPLUtils> plUtils)
    : m_dataSource(std::move(dataSource))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_plUtils(std::move(plUtils))
{
}

void ItemPaneViewController::didConstruct()
{
    setTitle(m_dataSource->generalDataSource->displayName.title());
    if (m_dataSource->connectionDataSource)
        m_dataSource->connectionDataSource->delegate = weakFrom(this);
}

void ItemPaneViewController::viewWillDisappear()
{
    m_headerViewController->commitTextFields();
}

void ItemPaneViewController::selectMachineWithSelectViewModel(
    const std::shared_ptr<OLPLSelectViewModel>& selectViewModel, const QString& contactName)
{
    m_plUtils->showSelectMachineDialogWithSelectViewModel(selectViewModel, contactName);
}

QWidget* ItemPaneViewController::addHeader(std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController> header)
{
    m_headerViewController = std::move(header);
    m_headerViewController->commitCallback = weakCallback(this, &ItemPaneViewController::commitExtensions);
    addChildViewController(m_headerViewController);
    return m_headerViewController->view();
}

QWidget* ItemPaneViewController::addActionTable(Callback<void()> closePopoverCallback)
{
    if (!m_dataSource->connectionDataSource)
        return nullptr;
    const auto table = make<OLPartnerListPopoverTableActionViewController>(m_dataSource, m_plUtils);
    table->closePopoverCallback = std::move(closePopoverCallback);
    addChildViewController(table);
    return table->view();
}

QWidget* ItemPaneViewController::addExtension(const std::shared_ptr<OLPartnerListPopoverExtension>& extension)
{
    if (!extension)
        return nullptr;
    m_extensionViewItems.push_back(extension);
    addChildViewController(extension);
    return extension->view();
}

bool ItemPaneViewController::hasTableActions() const
{
    const auto& connection = m_dataSource->connectionDataSource;
    return connection && !connection->tableActions().isEmpty();
}

QWidget* ItemPaneViewController::committingOnClick(QWidget* content)
{
    onMouseDown(content, weakCallback(this, &ItemPaneViewController::mouseDownAction));
    return content;
}

void ItemPaneViewController::mouseDownAction()
{
    m_headerViewController->commitTextFields();
    commitExtensions();
}

void ItemPaneViewController::commitExtensions()
{
    for (const auto& extension : m_extensionViewItems)
        extension->endEditingAndCommit();
}

} // namespace ol

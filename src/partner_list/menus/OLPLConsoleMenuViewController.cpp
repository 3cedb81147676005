#include "partner_list/menus/OLPLConsoleMenuViewController.h"

#include "core_ui/menus/OLMenu.h"
#include "partner_list/menus/PartnerMenuTexts.h"

namespace ol {

OLPLConsoleMenuViewController::OLPLConsoleMenuViewController(std::shared_ptr<OLConsoleLauncherViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

void OLPLConsoleMenuViewController::didConstruct()
{
    using namespace L10nGlobal;
    const auto entry = [this](const QString& title, OLConsolePage page) {
        return MenuEntry{.title = title,
                         .action = [this, page] { m_viewModel->openConsolePage(page, OLConsoleOrigin::PartnerList); }};
    };
    MenuEntries entries{
        entry(IDS_PL_MENU_SERVICE_QUEUE, OLConsolePage::ServiceQueue),
        entry(IDS_PL_MENU_BRANDFORGE, OLConsolePage::Brandforge),
        entry(IDS_PL_MENU_MANAGE_USERS, OLConsolePage::ManageUsers),
    };
    m_internalMenu = makeMenu(this, std::move(entries));
}

std::shared_ptr<OLPLConsoleMenuViewController>
OLPLConsoleMenuViewControllerFactory::newPLConsoleMenuViewController() const
{
    auto viewModel = viewModelFactory.newConsoleLauncherViewModel();
    return viewModel ? make<OLPLConsoleMenuViewController>(std::move(viewModel)) : nullptr;
}

} // namespace ol

#include "main_window_pages/placeholder/OLMainWindowPlaceholderViewControllerFactory.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "dialogs/sign_in/SignInTexts.h"
#include "main_window_pages/placeholder/OLOfflineViewController.h"
#include "shell_services/OLLoginMediator.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"

namespace ol {

namespace ui {

struct OLMainWindowPlaceholderView {
    QPushButton* signInButton = accentButton(L10nGlobal::IDS_BUDDY_SIGNIN);
    QPushButton* createAccountButton = button(L10nGlobal::IDS_BUDDY_LOGIN_CREATE_ACCOUNT);
    OLEmptyStateView* noAccountView = emptyState({}, {}, {}, {signInButton, createAccountButton});

    OLTabView* tabView = new OLTabView;
};

} // namespace ui

namespace {

const QString NoAccountTab = u"noAccount"_s;
const QString OfflineTab = u"offline"_s;

class OLMainWindowPlaceholderViewController final : public OLSidebarItemPlaceholderViewController {
public:
    OLMainWindowPlaceholderViewController(std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountStateViewModel,
                                          std::shared_ptr<OLLoginMediator> loginMediator)
        : m_viewModel(std::move(globalAccountStateViewModel))
        , m_loginMediator(std::move(loginMediator))
    {
    }

private:
    QWidget* loadView() override
    {
        const auto offline = make<OLOfflineViewController>(m_viewModel);
        addChildViewController(offline);

        m_view = std::make_unique<ui::OLMainWindowPlaceholderView>();
        m_view->tabView->addItem({NoAccountTab, m_view->noAccountView});
        m_view->tabView->addItem({OfflineTab, offline->view()});
        return m_view->tabView;
    }

    void viewDidLoad() override
    {
        onClick(m_view->signInButton, [this] { m_loginMediator->logIn(); });
        onClick(m_view->createAccountButton, [this] { m_loginMediator->createAccount(); });

        observe(this, placeholderCustomization, [this](const auto& customization) {
            const auto shown = customization.value_or(OLSidebarItemPlaceholderCustomization());
            m_view->noAccountView->setIcon(shown.noAccountImage);
            m_view->noAccountView->setHeading(shown.noAccountTitle);
            m_view->noAccountView->setText(shown.noAccountText);
        });

        // Once signed in, the page itself is about to take over: changing the tab would only flicker.
        observe(this, m_viewModel->accountState, [this](OLGlobalAccountState state) {
            if (state == OLGlobalAccountState::NoAccount)
                m_view->tabView->selectItem(NoAccountTab);
            else if (state == OLGlobalAccountState::StartingUp || state == OLGlobalAccountState::Offline)
                m_view->tabView->selectItem(OfflineTab);
        });
    }

    const std::shared_ptr<OLGlobalAccountStateViewModel> m_viewModel;
    const std::shared_ptr<OLLoginMediator> m_loginMediator;
    std::unique_ptr<ui::OLMainWindowPlaceholderView> m_view;
};

} // namespace

OLMainWindowPlaceholderViewControllerFactory::OLMainWindowPlaceholderViewControllerFactory(
    std::shared_ptr<OLGlobalAccountStateViewModel> globalAccountStateViewModel,
    std::shared_ptr<OLLoginMediator> loginMediator)
    : m_globalAccountStateViewModel(std::move(globalAccountStateViewModel))
    , m_loginMediator(std::move(loginMediator))
{
}

std::shared_ptr<OLSidebarItemPlaceholderViewController>
OLMainWindowPlaceholderViewControllerFactory::newPlaceholderViewController()
{
    return make<OLMainWindowPlaceholderViewController>(m_globalAccountStateViewModel, m_loginMediator);
}

} // namespace ol

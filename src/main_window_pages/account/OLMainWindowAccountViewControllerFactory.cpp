/*
 * Builds the account page: a header with picture, name and buttons above an embedded notification
 * center. The factory checks the view models and makes the page, didConstruct() makes the page the
 * delegate of the view models, and loadView() creates the widgets and binds them. After that,
 * state flows from the view models into the sidebar entry and the header, while delegate calls
 * come back to the page, which passes them on to the popover manager, the selection mediator or a
 * message box.
 */
#include "main_window_pages/account/OLMainWindowAccountViewControllerFactory.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/OLSidebarItem.h"
#include "foundation/Strings.h"
#include "main_window_pages/account/AccountPageTexts.h"
#include "partner_list/detail/OLPartnerListPopoverManager.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterViewController.h"
#include "partner_list/outline/ItemIcons.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "shell_services/OLLoginMediator.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"
#include "ui_base/pictures/AccountPictureHolder.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"
#include "view_models/partner_list/notifications/OLPLNotificationCenterViewModel.h"

namespace ol {
namespace ui {

// The widgets of the page, made together when the struct is. The layout in root uses the members
// above it, so it must stay last.
struct OLMainWindowAccountView {
    OLAccountImageView* detailAccountImageView = new OLAccountImageView(Metric::HeroIcon);
    QLabel* accountName = title();
    QPushButton* settingsButton = button(L10nGlobal::IDS_TABPAGE_ACCOUNT_SETTINGS);
    QPushButton* signOutButton = button(L10nGlobal::IDS_TABPAGE_ACCOUNT_SIGN_OUT);
    QWidget* notificationContainerView = new QWidget;

    QWidget* root =
        Page{
            Row{detailAccountImageView, space(Gap::Small), grow(accountName), settingsButton, signOutButton}.align(
                Align::Center),
            grow(Card{heading(L10nGlobal::IDS_TABPAGE_ACCOUNT_NOTIFICATIONS), grow(notificationContainerView)}),
        }
            .gap(Gap::Large);
};

} // namespace ui

namespace {

constexpr int pictureSize = 128;
/// From the lower left corner of a notification to where its popover points.
constexpr QPoint popoverOffset(-8, 5);

class OLMainWindowAccountViewController final : public OLSidebarItem,
                                                public OLSidebarItemPlaceholderCustomizationProvider,
                                                public OLMainWindowAccountDetailDelegate,
                                                public OLPLNotificationCenterListDelegate {
public:
    // The base class is constructed before the members, so the lambdas given to it must not be
    // called until this constructor has finished: they read m_viewModel, m_accountPicture and
    // m_plNotificationCenterViewModel.
    OLMainWindowAccountViewController(const OLMainWindowAccountViewControllerFactory::Inputs& inputs,
                                      std::shared_ptr<OLPartnerListPopoverManager> popupManager)
        : OLSidebarItem({
            .title = L10nGlobal::IDS_OPTIONS_TAB_ACCOUNT,
            .identifier = OLMainWindowTabIdentifierAccount,
            .sortOrder = 100,
            .canShowView = inputs.viewModel.accountDetailViewModel->loggedIn,
            .accountData = OLSidebarItemAccountData{
                .name = [this] { return accountTabViewItemTitle(); },
                .image = [this] { return m_accountPicture.picture(); },
                .hasIndicator = inputs.viewModel.accountDetailViewModel->loggedIn,
                .indicatorColor = [this] { return indicatorColor(); },
            },
            .badgeText = [this] { return notificationCountString(); },
        })
        , m_inputs(inputs)
        , m_viewModel(inputs.viewModel.accountDetailViewModel)
        , m_plNotificationCenterViewModel(inputs.viewModel.plNotificationCenterViewModel)
        , m_popupManager(std::move(popupManager))
        , m_accountPicture(inputs.accountPictureLoaderFactory, pictureSize)
    {
    }

    // A popover points at a row of this page, so it is closed when the page goes.
    ~OLMainWindowAccountViewController() override { m_popupManager->closeCurrentPopover(); }

    OLSidebarItemPlaceholderCustomization sidebarItemPlaceholderCustomization() const override
    {
        return {.noAccountTitle = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_ACCOUNT_TITLE,
                .noAccountText = L10nGlobal::IDS_TABPAGE_PLACEHOLDER_ACCOUNT,
                .noAccountImage = icon(u"placeholders/account"_s)};
    }

    void sidebarItemDidSelect() override
    {
        // Selecting the tab starts a login only if nobody is logged in and the state is NoAccount.
        // In any other state it leaves the account as it is.
        const OLGlobalAccountState state = m_inputs.viewModel.globalAccountStateViewModel->accountState();
        if (!m_viewModel->loggedIn() && state == OLGlobalAccountState::NoAccount)
            m_inputs.loginMediator->logIn();
    }

    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override
    {
        // The sidebar entry and the header both take their picture from this holder, so one load
        // serves both.
        m_accountPicture.load(accountId, accountPictureURL);
    }

    void showPopoverWithViewModel(std::shared_ptr<OLPartnerListPopoverDataSource> viewModel, QObject* sender) override
    {
        // The cast gives null for a null sender or one that is not a widget, and then no popover
        // is shown.
        if (auto* row = qobject_cast<QWidget*>(sender)) {
            // A rectangle without height, in the coordinates of the row. For a row 300 wide and 40
            // high it starts at (-8, 45) and is 300 wide.
            const QRect below(QPoint(0, row->height()) + popoverOffset, QSize(row->width(), 0));
            m_popupManager->showPopoverWithDataSource(viewModel, below, row, Qt::BottomEdge);
        }
    }

    void selectNotificationItemWithIdentifier(const OLPLItemIdentifier& identifier) override
    {
        m_inputs.plSelectionMediator->selectPLItemWithIdentifier(identifier);
    }

    void handleActionWithError(const Error& error) override
    {
        m_inputs.messageBoxFactory->newMessageBoxWithError(error)->showMessageBox();
    }

private:
    void didConstruct() override
    {
        // A weak reference to the page exists only once a shared_ptr owns it, so the delegates are
        // set here and not in the constructor.
        OLSidebarItem::didConstruct();
        const OLPLNotificationCenterViewModel& center = *m_plNotificationCenterViewModel;
        for (const auto& list : {center.contactRequestViewModel, center.contactSuggestionViewModel,
                                 center.serviceCaseViewModel, center.sharedGroupRequestViewModel}) {
            // Any of the four lists may be null, and the page then does without it.
            if (list)
                list->delegate = weakFrom(this);
        }
        // The delegate is set before the load, so a picture that is reported during the call
        // already reaches updateAccountPictureWithAccountId().
        m_viewModel->delegate = weakFrom(this);
        m_viewModel->loadInitialAccountPicture();
    }

    QWidget* loadView() override
    {
        // The struct holds plain pointers, so the widgets outlive it; the caller reaches them
        // through the returned root.
        const ui::OLMainWindowAccountView view;

        const auto notificationCenterViewController = make<OLPartnerListNotificationCenterViewController>(
            m_plNotificationCenterViewModel, m_inputs.accountPictureLoaderFactory);
        addChildViewController(notificationCenterViewController);
        embedSubview(view.notificationContainerView, notificationCenterViewController->view());

        // accountImage() gathers name, picture and indicator into one value, so setAccount gets
        // them together and never a mix of old and new parts.
        bind(
            view.detailAccountImageView, [this] { return accountImage(); }, &OLAccountImageView::setAccount);
        bindText(view.accountName, m_viewModel->buddyAccountString);
        onClick(view.settingsButton,
                [this] { m_inputs.preferencesMediator->openPreferencePaneWithType(OLPreferencePaneType::Account); });
        onClick(view.signOutButton, [this] { m_viewModel->signOut(); });
        return view.root;
    }

    QString accountTabViewItemTitle() const
    {
        // Logged out, the sidebar entry invites the user to sign in instead of showing a name.
        return m_viewModel->loggedIn() ? m_viewModel->buddyAccountString() : QString(L10nGlobal::IDS_SIGN_IN_SIGN_UP);
    }

    QString notificationCountString() const
    {
        // A count of zero gives the text "0", not an empty string.
        return QString::number(m_plNotificationCenterViewModel->notificationCount());
    }

    AccountImage accountImage() const
    {
        return {.name = m_viewModel->buddyAccountString(),
                .image = m_accountPicture.picture(),
                .hasIndicator = m_viewModel->loggedIn(),
                .indicatorColor = indicatorColor()};
    }

    Paint indicatorColor() const
    {
        // A presence without a color role gives a default Paint.
        const std::optional<ColorRole> role = presenceColor(m_viewModel->indicatorType());
        return role ? Paint(*role) : Paint();
    }

    // A copy, so the page does not depend on how long the factory lives.
    const OLMainWindowAccountViewControllerFactory::Inputs m_inputs;
    const std::shared_ptr<OLMainWindowAccountDetailViewModel> m_viewModel;
    const std::shared_ptr<OLPLNotificationCenterViewModel> m_plNotificationCenterViewModel;
    const std::shared_ptr<OLPartnerListPopoverManager> m_popupManager;
    AccountPictureHolder m_accountPicture;
};

} // namespace

std::shared_ptr<OLSidebarItem> OLMainWindowAccountViewControllerFactory::newSidebarItemViewController()
{
    const OLMainWindowAccountViewModelComposition& viewModel = m_inputs.viewModel;
    // The page uses these three without testing them for null, so no page is made unless all are
    // there.
    if (!viewModel.accountDetailViewModel || !viewModel.plNotificationCenterViewModel
        || !viewModel.globalAccountStateViewModel)
        return nullptr;

    // Only gives the bare bool argument below a name.
    constexpr bool allowsMultipleSelection = true;
    // Each page gets a popover manager of its own, so closing the popover in the page's destructor
    // does not touch that of another page.
    auto popupManager = make<OLPartnerListPopoverManagerImpl>(
        allowsMultipleSelection, viewModel.plPopoverViewModelFactory, viewModel.plPopoverMenuViewModelFactory,
        m_inputs.accountPictureLoaderFactory, m_inputs.plUtils);
    return make<OLMainWindowAccountViewController>(m_inputs, std::move(popupManager));
}

} // namespace ol

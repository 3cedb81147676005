/*
 * Shows one account as a picture, a name and a side. The controller makes itself the delegate of
 * its view model, which asks it to load a picture. AccountPictureHolder keeps that picture, and
 * the bindings made in viewDidLoad swap the computer icon for it once it is there.
 */
#include "session_windows/file_transfer/OLFileTransferAccountViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Layout.h"
#include "session_windows/file_transfer/FileTransferTexts.h"
#include "ui_base/pictures/AccountPictureHolder.h"
#include "view_models/session_windows/file_transfer/OLFileTransferAccountViewModel.h"

namespace ol {

namespace ui {

// The members are initialised in the order of their declaration and build on each other, so
// accountPicture must follow its two parts and root must stay last.
struct OLFileTransferAccountView {
    OLImageView* computerImage = imageView(icon(u"partnerlist_computer_online_64"_s), Metric::LargeIcon);
    OLAccountImageView* accountImage = new OLAccountImageView(Metric::LargeIcon);
    OLColoredView* accountBorder = new OLColoredView;
    QWidget* accountPicture = Stack{accountImage, accountBorder}.width(Metric::LargeIcon).height(Metric::LargeIcon);
    QLabel* name = heading();
    QLabel* side = caption();

    QWidget* root = Row{centered(computerImage), centered(accountPicture), grow(Column{name, side}.gap(Gap::None))};
};

} // namespace ui

namespace {

// The size asked of the picture holder. The size on the screen comes from Metric::LargeIcon
// instead.
constexpr int PictureSize = 64;

class OLFileTransferAccountViewController : public OLViewController, public OLFileTransferAccountDelegate {
public:
    OLFileTransferAccountViewController(std::shared_ptr<OLFileTransferAccountViewModel> viewModel,
                                        const std::shared_ptr<OLAccountPictureLoaderFactory>& pictureLoaderFactory)
        : m_viewModel(std::move(viewModel))
        , m_accountPicture(pictureLoaderFactory, PictureSize)
    {
    }

    // Only passes the request on. The view follows through its bindings to the picture, so nothing
    // is redrawn here.
    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override
    {
        m_accountPicture.load(accountId, accountPictureURL);
    }

protected:
    // Not part of the constructor, since a weak reference to this object needs a shared owner,
    // which exists only after construction.
    void didConstruct() override
    {
        // The delegate must be set before the first load, or a request made during that call would
        // reach nobody.
        m_viewModel->delegate = weakFrom(this);
        m_viewModel->loadInitialAccountPicture();
    }

    // Creates m_view, which viewDidLoad relies on, so this has to run first.
    QWidget* loadView() override
    {
        m_view = std::make_unique<ui::OLFileTransferAccountView>();
        m_view->accountBorder->setBorderColor(ColorRole::TertiaryText);
        // Half the side as radius makes the border a circle: a side of 40 gives a radius of 20.
        m_view->accountBorder->setCornerRadius(Metric::LargeIcon / 2);
        return m_view->root;
    }

    void viewDidLoad() override
    {
        // Both bindings use this one test in opposite senses, so either the icon or the picture
        // shows, but not both.
        const auto hasPicture = [this] { return !m_accountPicture.picture().isNull(); };
        bindHidden(m_view->computerImage, hasPicture);
        bindVisible(m_view->accountPicture, hasPicture);
        bind(m_view->accountImage, m_accountPicture.picture, &OLAccountImageView::setImage);
        // An empty display name falls back to the plain name.
        bindText(m_view->name, [this] {
            return m_viewModel->displayName().isEmpty() ? m_viewModel->name() : m_viewModel->displayName();
        });
        bindText(m_view->side, [this]() -> QString {
            return m_viewModel->isLocalAccount() ? L10nGlobal::IDS_FT_STRING_LOCAL : L10nGlobal::IDS_FT_STRING_REMOTE;
        });
    }

private:
    const std::shared_ptr<OLFileTransferAccountViewModel> m_viewModel;
    AccountPictureHolder m_accountPicture;
    std::unique_ptr<ui::OLFileTransferAccountView> m_view;
};

} // namespace

OLFileTransferAccountViewControllerFactory::OLFileTransferAccountViewControllerFactory(
    std::shared_ptr<OLFileTransferAccountViewModel> viewModel,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory)
    : m_viewModel(std::move(viewModel))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
{
}

std::shared_ptr<OLViewController> OLFileTransferAccountViewControllerFactory::newViewController()
{
    if (!m_viewModel)
        return nullptr;
    // Each call makes a new controller for the same view model. Since didConstruct sets the
    // delegate, the controller made last is the one that gets the picture requests.
    return make<OLFileTransferAccountViewController>(m_viewModel, m_accountPictureLoaderFactory);
}

} // namespace ol

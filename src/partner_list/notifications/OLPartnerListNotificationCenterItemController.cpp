/*
 * Fills the two kinds of row in the notification center. A heading only shows its title, while a
 * notification's row binds its widgets to the view model and sends clicks back to it. The account
 * picture takes a longer way: the view model reports an account through the delegate method, the
 * picture holder loads it, and the bindings then swap the icon for the picture. viewDidLoad relies
 * on the widgets that loadView has made.
 */
#include "partner_list/notifications/OLPartnerListNotificationCenterItemController.h"

#include "core_ui/assets/Assets.h"
#include "foundation/CommonTexts.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterView.h"

#include <QRegularExpression>

namespace ol {

namespace {

constexpr int AccountPictureSize = 16;

QString assetName(OLPLNotificationCenterIconType type)
{
    using enum OLPLNotificationCenterIconType;
    switch (type) {
    case ServiceCaseOnlineAssignedToMe:
        return u"items/service_case/online_assigned_to_me"_s;
    case ServiceCaseOfflineAssignedToMe:
        return u"items/service_case/offline_assigned_to_me"_s;
    case ServiceCaseOnlineAssignedToOther:
        return u"items/service_case/online_assigned_to_other"_s;
    case ServiceCaseOfflineAssignedToOther:
        return u"items/service_case/offline_assigned_to_other"_s;
    case ContactRequest:
    case ContactSuggestion:
        return u"partnerlist_notification_center_contact"_s;
    case SharedGroup:
        return u"items/groups/shared"_s;
    // Other types have no icon of their own and give an empty name.
    default:
        return {};
    }
}

QString buttonTitle(OLPLNotificationCenterRow row)
{
    switch (row) {
    case OLPLNotificationCenterRow::ServiceCase:
        return L10nGlobal::IDS_CONNECT;
    case OLPLNotificationCenterRow::Suggestion:
        return L10nGlobal::IDS_ADD;
    // Whatever is neither a service case nor a suggestion is something to accept.
    default:
        return L10nGlobal::IDS_ACCEPT;
    }
}

/// Each line-break character becomes a space.
Reader<QString> joinedLines(const Observable<QString>& text)
{
    // In this pattern syntax \v stands for any vertical white space, not just the vertical tab. A
    // carriage return followed by a line feed counts as two characters, so it leaves two spaces.
    static const QRegularExpression lineBreak(u"\\v"_s);
    // The reader keeps a reference and reads the text anew at each call, so the observable must
    // outlive it. Here it belongs to the item view model, which the row's controller keeps alive.
    // The copy is needed because replace changes the string in place.
    return [&text] { return QString(text.get()).replace(lineBreak, u" "_s); };
}

} // namespace

QWidget* OLPartnerListNotificationCenterItemTitleController::loadView()
{
    // This struct only holds pointers, so the widgets outlive it when the function returns the
    // root.
    const ui::OLPartnerListNotificationCenterItemTitle row;
    row.title->setText(title());
    return row.root;
}

OLPartnerListNotificationCenterItemController::OLPartnerListNotificationCenterItemController(
    std::shared_ptr<OLPartnerListNotificationCenterItem> itemViewModel,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& pictureLoaderFactory)
    : m_itemViewModel(std::move(itemViewModel))
    , m_accountPicture(pictureLoaderFactory, AccountPictureSize)
{
}

OLPartnerListNotificationCenterItemController::~OLPartnerListNotificationCenterItemController() = default;

void OLPartnerListNotificationCenterItemController::updateAccountPictureWithAccountId(
    quint64 accountId, const std::optional<QString>& accountPictureURL)
{
    // An ID of 0 stands for no account: nothing is loaded, and the row goes on showing what it
    // showed.
    if (accountId != 0)
        m_accountPicture.load(accountId, accountPictureURL);
}

QWidget* OLPartnerListNotificationCenterItemController::loadView()
{
    m_view = std::make_unique<ui::NotificationRow>();
    return m_view->root;
}

void OLPartnerListNotificationCenterItemController::viewDidLoad()
{
    OLPartnerListNotificationCenterItem& item = *m_itemViewModel;
    bindText(m_view->title, joinedLines(item.title));
    bindTextOrHide(m_view->text, joinedLines(item.text));
    bindTextOrHide(m_view->time, joinedLines(item.time));
    bindToolTip(m_view->root, item.tooltip);
    bind(m_view->root, item.title, &QWidget::setAccessibleName);

    // The icon and the picture use the same condition in opposite ways, so exactly one of them is
    // visible. The condition reads the picture at each evaluation, which lets the icon give way
    // once a picture has arrived.
    const auto hasPicture = [this] { return !m_accountPicture.picture.get().isNull(); };
    bindIcon(m_view->image, [&item] { return icon(assetName(item.iconType.get())); });
    bindHidden(m_view->image, hasPicture);
    bind(m_view->accountPicture, m_accountPicture.picture, &OLAccountImageView::setImage);
    bindVisible(m_view->accountPicture, hasPicture);

    // The title is chosen once, when the row is loaded.
    bindText(m_view->actionButton, buttonTitle(item.nibName));
    bindVisible(m_view->actionButton, item.showButton);
    onClick(m_view->actionButton, [this] { m_itemViewModel->performButtonAction(m_view->actionButton); });
    // The widget holds these callbacks, so they refer to the controller weakly. They pass the
    // whole row as the view, whereas the button's action passes the button.
    m_view->root->mouseDownFromView = weakCallback(this, [this] { m_itemViewModel->performAction(view()); });
    m_view->root->rightMouseDownFromView =
        weakCallback(this, [this] { m_itemViewModel->performRightClickAction(view()); });

    // The delegate has to be set before the picture is asked for, or the view model would have no
    // one to report the account to.
    item.delegate = weakFrom(this);
    item.loadInitialAccountPicture();
}

} // namespace ol

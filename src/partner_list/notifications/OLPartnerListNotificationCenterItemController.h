/*
 * Offers a row for headings and a row for notifications, both made by the collection view. A
 * notification's row shares ownership of its view model and is also its delegate for account
 * pictures.
 */
#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "ui_base/pictures/AccountPictureHolder.h"
#include "view_models/partner_list/notifications/OLPartnerListNotificationCenterItem.h"

#include <QString>

#include <memory>

namespace ol {

namespace ui {
// Only declared here, which keeps the widget headers out of this one.
struct NotificationRow;
}

/// The row of a heading.
class OLPartnerListNotificationCenterItemTitleController final : public OLViewController {
public:
    explicit OLPartnerListNotificationCenterItemTitleController(const QString& title) { setTitle(title); }

private:
    QWidget* loadView() override;
};

/// The row of a notification. What a click does is up to its view model.
class OLPartnerListNotificationCenterItemController final : public OLViewController,
                                                            public OLPLNotificationCenterDelegate {
public:
    OLPartnerListNotificationCenterItemController(
        std::shared_ptr<OLPartnerListNotificationCenterItem> itemViewModel,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& pictureLoaderFactory);
    // Defined in the source file, because destroying m_view needs the complete NotificationRow.
    ~OLPartnerListNotificationCenterItemController() override;

    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override;

private:
    QWidget* loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<OLPartnerListNotificationCenterItem> m_itemViewModel;
    AccountPictureHolder m_accountPicture;
    // Null until loadView. It owns the struct of pointers, not the widgets that they point to.
    std::unique_ptr<ui::NotificationRow> m_view;
};

} // namespace ol

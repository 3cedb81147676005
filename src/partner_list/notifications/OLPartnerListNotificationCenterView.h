/*
 * Builds the widgets of the notification center and its rows. Creating one of these structs
 * creates its widgets, and the controllers then fill them through the named members.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/layout/Layout.h"
#include "partner_list/notifications/NotificationCenterTexts.h"
#include "partner_list/notifications/OLPartnerListNotificationCenterItemView.h"

namespace ol::ui {

struct OLPartnerListNotificationCenterView {
    // Shared by headings and notifications, which keeps all rows equally high.
    static constexpr int rowHeight = 40;
    static constexpr int minimumRowWidth = 240;

    QWidget* rows = Column{}.gap(Gap::None).minimumWidth(minimumRowWidth);
    QWidget* list = Scroll(Column{rows, stretch});
    QWidget* placeholder = emptyState(QStringLiteral("notifications_none"), L10nGlobal::IDS_NO_NOTIFICATIONS_AVAILABLE,
                                      L10nGlobal::IDS_NO_NOTIFICATIONS_HINT);

    // Both pages are always there; the view controller shows one and hides the other. root comes
    // last because members are initialized in the order of their declaration, and it uses those
    // above.
    QWidget* root = Stack{list, placeholder};
};

struct OLPartnerListNotificationCenterItemTitle {
    QLabel* title = tinted(strong(), ColorRole::SecondaryText);

    QWidget* root =
        Row{trailing(title)}.margins(Gap::Small, Gap::Tiny).height(OLPartnerListNotificationCenterView::rowHeight);
};

struct NotificationRow {
    // The icon and the account picture have the same size, so the row does not shift when the
    // controller swaps them.
    OLImageView* image = imageView(Metric::Icon);
    OLAccountImageView* accountPicture = new OLAccountImageView(Metric::Icon);
    QLabel* title = label();
    QLabel* text = smallCaption();
    QLabel* time = smallCaption();
    QPushButton* actionButton = button();

    OLPartnerListNotificationCenterItemView* root = new OLPartnerListNotificationCenterItemView(
        Row{image, accountPicture, grow(centered(Column{title, text}.gap(Gap::None))), time, actionButton}
            .gap(Gap::Medium)
            .margins(Gap::Small, Gap::None)
            .height(OLPartnerListNotificationCenterView::rowHeight));
};

} // namespace ol::ui

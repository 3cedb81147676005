#pragma once

#include "core_ui/controllers/OLDialogViewController.h"

#include <QStringView>

namespace ol {

/// Cancels every open dialog of the partner list. A host posts it, on signing out for example.
inline constexpr QStringView OLPartnerListBaseViewControllerCloseNotification =
    u"OLPartnerListBaseViewControllerCloseNotification";

/// Posts that notification from any thread; the notification center itself is for the main thread only.
void postPartnerListCloseNotification();

/// A dialog of the partner list. It cancels itself on the turn of the event loop after the close notification.
class OLPartnerListBaseViewController : public OLDialogViewController {
public:
    OLPartnerListBaseViewController();

private:
    void handleCloseViewControllerNotification();
};

} // namespace ol

#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/toolbar/OLToolbarItemParameter.h"
#include "core_ui/touch_bar/OLTouchBar.h"
#include "view_models/session_base/OLClientWindowContentViewModel.h"

#include <QSize>

#include <memory>
#include <vector>

namespace ol {

class OLToolbarItem;

class OLClientWindowToolbarDelegate {
public:
    virtual ~OLClientWindowToolbarDelegate() = default;

    virtual void toolbarClicked(const ToolbarSender& sender) = 0;
};

/// Gives a client window its toolbar for as long as the window shows the content that it belongs to.
class OLClientWindowToolbarController {
public:
    virtual ~OLClientWindowToolbarController() = default;

    virtual void activateWithWindow(OLWindow* window) = 0;
    virtual void deactivateWithWindow(OLWindow* window) = 0;
    /// Null when the toolbar has no such item now.
    virtual OLToolbarItem* findToolbarItemInToolbarWithIdentifier(const QString& identifier) const = 0;
};

/// What a client window shows. The window takes its title from it.
class OLClientWindowContent : public OLViewController {
public:
    /// It has been put into a window. Comes again when it moves to another.
    virtual void setupViewController() {}
    /// Its window has let it go.
    virtual void teardownViewController() {}

    /// What gets the keyboard. May be null.
    virtual QWidget* viewInitialFirstResponder() { return nullptr; }
    virtual std::shared_ptr<OLClientWindowToolbarController> toolbarController() const { return nullptr; }
    virtual OLTouchBar makeTouchBar() { return {}; }

    /// The size that it would like within `available`. An empty one leaves the window as it is.
    virtual QSize contentSizeForAvailableSize(QSize /*available*/) const { return {}; }
    /// The window does not grow beyond this by itself. Empty for no limit.
    virtual QSizeF maximumSize() const { return {}; }
    /// The proportions that it would like at its present width. Empty for any.
    virtual QSizeF contentAspectRatio() const { return {}; }
};

class OLClientWindowContentViewControllerFactory {
public:
    virtual ~OLClientWindowContentViewControllerFactory() = default;

    virtual OLClientWindowContentType contentType() const = 0;
    /// Null when none can be made. `wantsAutolayout` is true for content that is to be embedded in another view.
    virtual std::shared_ptr<OLClientWindowContent> newControllerWithWantsAutolayout(bool wantsAutolayout) = 0;
};

using ClientWindowContentFactories = std::vector<std::shared_ptr<OLClientWindowContentViewControllerFactory>>;

} // namespace ol

#pragma once

#include "core_ui/toolbar/OLToolbarItemParameter.h"
#include "foundation/Object.h"
#include "session_base/client_window/OLClientWindowContent.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace ol {

class OLToolbar;

/// The toolbar of a client window, built from a table of items.
///
/// Items stand in the order of their positions: up to 99 on the left, 100 to 199 in the middle, the rest on the right.
/// They come and go with their `hidden` readers, which may capture `this`. A click goes to the delegate.
class OLToolbarBaseController : public Object, public OLClientWindowToolbarController {
public:
    explicit OLToolbarBaseController(std::weak_ptr<OLClientWindowToolbarDelegate> toolbarDelegate);
    ~OLToolbarBaseController() override;

    void activateWithWindow(OLWindow* window) override;
    void deactivateWithWindow(OLWindow* window) override;
    OLToolbarItem* findToolbarItemInToolbarWithIdentifier(const QString& identifier) const override;

protected:
    /// Asked at each activation.
    virtual std::vector<OLToolbarItemParameter> defaultToolbarItemParameters() = 0;

private:
    void forwardClick(const ToolbarSender& sender) const;

    const std::weak_ptr<OLClientWindowToolbarDelegate> m_toolbarDelegate;
    QPointer<OLToolbar> m_toolbar;
};

} // namespace ol

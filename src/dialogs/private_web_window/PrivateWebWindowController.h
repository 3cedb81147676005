#pragma once

#include "ui_base/web/OLWebViewWindowController.h"
#include "view_models/ui_base/OLGrabbing.h"

#include <memory>

namespace ol {

/// A web window that a partner never sees: it is excluded from screen grabbing from the moment that it appears, however
/// it was shown, until it closes.
class PrivateWebWindowController : public OLWebViewWindowController {
public:
    PrivateWebWindowController(std::shared_ptr<OLWebViewDataSource> dataSource,
                               std::shared_ptr<OLGrabbing> grabbingConfiguration);
    ~PrivateWebWindowController() override;

    bool shouldBringToFront() const override { return false; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::shared_ptr<OLGrabbing> m_grabbingConfiguration;
    bool m_isExcluded = false;
};

} // namespace ol

#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>
#include <vector>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLPLUtils;
class OLPartnerListPopoverExtension;
class OLPartnerListPopoverHeaderBaseViewController;

/// What the detail pane and the popover share: a header, the table of actions and the extensions, for one data source.
class ItemPaneViewController : public OLViewController, public OLPartnerListPopoverConnectionDelegate {
public:
    ItemPaneViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                           std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                           std::shared_ptr<OLPLUtils> plUtils);

    void selectMachineWithSelectViewModel(const std::shared_ptr<OLPLSelectViewModel>& selectViewModel,
                                          const QString& contactName) override;

protected:
    void didConstruct() override;
    void viewWillDisappear() override;

    // Each takes on a part of the pane, if there is such a part, and gives its view or else null.
    QWidget* addHeader(std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController> header);
    QWidget* addActionTable(Callback<void()> closePopoverCallback = {});
    QWidget* addExtension(const std::shared_ptr<OLPartnerListPopoverExtension>& extension);

    bool hasExtensions() const { return !m_extensionViewItems.empty(); }
    /// Can be observed.
    bool hasTableActions() const;

    /// Has a click on the background of `content` commit whatever is being edited. Returns `content`.
    QWidget* committingOnClick(QWidget* content);

    const std::shared_ptr<OLPartnerListPopoverDataSource> m_dataSource;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLPLUtils> m_plUtils;

private:
    void mouseDownAction();
    void commitExtensions();

    std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController> m_headerViewController;
    std::vector<std::shared_ptr<OLPartnerListPopoverExtension>> m_extensionViewItems;
};

} // namespace ol

#pragma once

#include "core_ui/lists/ListModel.h"
#include "partner_list/dialogs/OLPartnerListBaseViewController.h"
#include "view_models/partner_list/dialogs/OLPartnerListShareDataSource.h"

#include <memory>

namespace ol {

class OLAccountPictureLoaderFactory;
class OLMessageBoxFactory;

namespace ui {
struct OLPartnerListShareGroupView;
}

/// Lets the user say who shares a group, and what each may do. OK closes it once the data source has saved.
class OLPartnerListShareGroupViewController : public OLPartnerListBaseViewController {
public:
    OLPartnerListShareGroupViewController(std::shared_ptr<OLPartnerListShareDataSource> dataSource,
                                          std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
                                          std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);
    ~OLPartnerListShareGroupViewController() override;

    void closeDialogOK() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    using Entry = std::shared_ptr<OLPartnerListShareEntry>;

    void onButtonAdd();
    void onButtonRemove();
    void openPermissionMenu(int row, const QPoint& position);
    void changePermission(const Entry& editingEntry, const OLPartnerListShareEntryPermission& choice);

    const std::shared_ptr<OLPartnerListShareDataSource> m_dataSource;
    const std::shared_ptr<OLAccountPictureLoaderFactory> m_accountPictureLoaderFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    ListModel<Entry> m_entities;
    std::unique_ptr<ui::OLPartnerListShareGroupView> m_view;
};

} // namespace ol

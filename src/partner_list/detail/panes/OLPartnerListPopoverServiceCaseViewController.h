#pragma once

#include "partner_list/detail/panes/OLPartnerListPopoverExtension.h"

#include <memory>

namespace ol {

class OLPartnerListPopoverDataSource;
class OLPartnerListPopoverGeneralDataSource;

namespace ui {
struct OLPartnerListPopoverServiceCaseView;
}

/// The description of a service case's problem. Return saves it; with Shift, Control or Alt it breaks the line.
class OLPartnerListPopoverServiceCaseViewController : public OLPartnerListPopoverExtension {
public:
    explicit OLPartnerListPopoverServiceCaseViewController(const OLPartnerListPopoverDataSource& popupDataSource);
    ~OLPartnerListPopoverServiceCaseViewController() override;

    void endEditingAndCommit() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear() override;

private:
    void refreshDescription(const QString& description);
    void textDidEndEditing();

    const std::shared_ptr<OLPartnerListPopoverGeneralDataSource> m_general;
    std::unique_ptr<ui::OLPartnerListPopoverServiceCaseView> m_view;
};

} // namespace ol

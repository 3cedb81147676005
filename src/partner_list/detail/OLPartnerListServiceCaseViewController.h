#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"
#include "partner_list/dialogs/OLPartnerListBaseViewController.h"
#include "view_models/partner_list/dialogs/OLPListServiceCaseTypes.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPartnerListServiceCaseView;
}

/// Asks which kind of service case to create. Show it in an `OLViewContainerWindowController`.
class OLPartnerListServiceCaseViewController : public OLPartnerListBaseViewController {
public:
    /// `callback` runs at most once, when the user confirms.
    explicit OLPartnerListServiceCaseViewController(Callback<void(OLPListServiceCaseTypes)> callback);
    ~OLPartnerListServiceCaseViewController() override;

    void closeDialogOK() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    Callback<void(OLPListServiceCaseTypes)> m_callback;
    Observable<OLPListServiceCaseTypes> m_serviceType{OLPListServiceCaseTypes::RemoteControl};
    std::unique_ptr<ui::OLPartnerListServiceCaseView> m_view;
};

} // namespace ol

#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/dialogs/OLPListServiceCaseTypes.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <memory>
#include <optional>

namespace ol {

class OLPLPropertiesViewModel;

/// Opens the windows in which something is added.
class OLPLTreeMenuDelegate {
public:
    virtual ~OLPLTreeMenuDelegate() = default;

    virtual void showAddItemWindowWithViewModel(std::shared_ptr<OLPLPropertiesViewModel> viewModel) = 0;
    /// `completion` runs only if the user confirms.
    virtual void showServiceCaseWindowWithCompletion(Callback<void(OLPListServiceCaseTypes)> completion) = 0;
};

/// What can be added to the partner list.
class OLPLTreeMenuViewModel {
public:
    /// Where the new item belongs. Null leaves that to the host.
    using Group = std::shared_ptr<OLPLItemViewModel>;

    virtual ~OLPLTreeMenuViewModel() = default;

    /// The moment to bring the hidden flags up to date.
    virtual void menuWillOpen() = 0;

    virtual void addThisComputer() = 0;
    virtual void addRemoteComputerWithSelectedItem(const Group& group) = 0;
    virtual void addContactWithSelectedItem(const Group& group) = 0;
    virtual void addGroup() = 0;
    virtual void createServiceCaseWithSelectedItem(const Group& group,
                                                   Callback<void(const OLPLItemIdentifier&)> selectItemCallback,
                                                   Callback<void(const std::optional<Error>&)> completionCallback) = 0;

    std::weak_ptr<OLPLTreeMenuDelegate> delegate;

    Observable<bool> addThisComputerHidden;
    Observable<bool> addRemoteComputerHidden;
    Observable<bool> addContactHidden;
    Observable<bool> addGroupHidden;
    Observable<bool> addServiceCaseHidden;
    Observable<bool> openDiscoveryHidden;
};

struct OLPLTreeMenuViewModelFactory {
    Callback<std::shared_ptr<OLPLTreeMenuViewModel>()> newPLTreeMenuViewModel;
};

} // namespace ol

/*
 * Declares the view models behind the partner list page and bundles their factories. The tree
 * arrives through an observable that follows the signed-in account, while grouping and direct
 * connections have view models of their own. A direct connection reports its result through a
 * completion handler, and turns to its delegate when the user has to choose between several
 * computers.
 */
#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"
#include "view_models/partner_list/menus/OLPLItemContextMenuViewModel.h"
#include "view_models/partner_list/menus/OLPLTreeMenuViewModel.h"
#include "view_models/partner_list/outline/OLPLDragAndDropViewModels.h"
#include "view_models/partner_list/outline/OLPLTreeViewModel.h"
#include "view_models/ui_base/OLConsoleLauncherViewModel.h"

#include <QString>

#include <memory>
#include <optional>

namespace ol {

// A forward declaration is enough, as the type appears here only inside a shared_ptr in a
// signature; code that uses the object must include its header.
class OLPLSelectViewModel;

/// The partner list of whoever is signed in.
class OLPLMainTreeViewModel {
public:
    virtual ~OLPLMainTreeViewModel() = default;

    // Separate from the tree below, which may be null, so test the pointer itself before using it.
    Observable<bool> loggedIn;
    /// May be null, and may be replaced.
    Observable<std::shared_ptr<OLPLTreeViewModel>> treeViewModel;
};

struct OLPLMainTreeViewModelFactory {
    Callback<std::shared_ptr<OLPLMainTreeViewModel>()> newPLMainTreeViewModel;
};

// Tells a menu for grouping by attributes what it can offer. The three flags are independent
// observables, so a view has to watch each one it depends on.
class OLPLGroupByAttributesMenuViewModel {
public:
    virtual ~OLPLGroupByAttributesMenuViewModel() = default;

    /// Opens the place where custom attributes are set up.
    virtual void configureAttributes() = 0;

    Observable<bool> hasPartnerAttributes;
    Observable<bool> isPartnerAttributesManager;
    Observable<bool> groupByAttributesMenuHidden;
};

struct OLPLGroupByAttributesMenuViewModelFactory {
    Callback<std::shared_ptr<OLPLGroupByAttributesMenuViewModel>()> newPLGroupByAttributesMenuViewModel;
};

// Implemented by whoever can show the user a choice of computers. The method returns nothing, so
// the choice has to travel through the select view model that is passed in.
class OLPLDirectConnectionDelegate {
public:
    virtual ~OLPLDirectConnectionDelegate() = default;

    /// The contact is signed in at several computers. Returns when the user has chosen one, or cancelled.
    virtual void selectMachineWithSelectViewModel(std::shared_ptr<OLPLSelectViewModel> selectViewModel,
                                                  const QString& contactName) = 0;
};

/// What a double click on a partner does.
class OLPLDirectConnectionViewModel {
public:
    virtual ~OLPLDirectConnectionViewModel() = default;

    // An error handed to the completion handler means that the request failed; an empty optional
    // means that there is none to show.
    virtual void
    requestDirectConnectionWithSelectedItem(const std::shared_ptr<OLPLItemViewModel>& item,
                                            Callback<void(const std::optional<Error>&)> completionHandler) = 0;

    // Weak, so setting it does not keep the delegate alive: its owner must hold it elsewhere, and
    // it has to be locked and checked before each call.
    std::weak_ptr<OLPLDirectConnectionDelegate> delegate;
};

struct OLPLDirectConnectionViewModelFactory {
    Callback<std::shared_ptr<OLPLDirectConnectionViewModel>()> newPLDirectConnectionViewModel;
};

struct OLMainWindowCCDetailViewModelComposition {
    OLPLDetailViewModelFactory detailViewModelFactory;
    OLPLTreeMenuViewModelFactory plTreeMenuViewModelFactory;
    // The member speaks of a menu, but what the factory makes is a console launcher view model.
    OLConsoleLauncherViewModelFactory plConsoleMenuViewModelFactory;
    OLPLDirectConnectionViewModelFactory plDirectConnectionViewModelFactory;
    OLPLItemContextMenuViewModelFactory plItemContextMenuViewModelFactory;
    OLPLMainTreeViewModelFactory plMainTreeViewModelFactory;
    OLPLMoveToGroupViewModelFactory plMoveToGroupViewModelFactory;
    OLPLSendFileViewModelFactory plSendFileViewModelFactory;
    OLPLGroupByAttributesMenuViewModelFactory groupByAttributesViewModelFactory;
};

} // namespace ol

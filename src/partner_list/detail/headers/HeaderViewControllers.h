/*
 * Declares one header controller per kind of item and the factory that chooses among them. All of
 * them derive from one base class and override viewDidLoad to add their own content. Those with
 * editable text, the computer and the service case, also override saveRequests to say what a
 * commit sends. The contact header is besides a delegate of the general data source, through which
 * it receives account pictures.
 */
#pragma once

#include "core_ui/controls/OLAccountImageView.h"
#include "partner_list/detail/headers/OLPartnerListPopoverHeaderBaseViewController.h"
#include "ui_base/pictures/AccountPictureHolder.h"

#include <memory>

namespace ol {

class OLPLSelectionMediator;

/// For a computer, and for every item that no other header takes.
class OLPLDetailHeaderComputerViewController : public OLPartnerListPopoverHeaderBaseViewController {
public:
    using OLPartnerListPopoverHeaderBaseViewController::OLPartnerListPopoverHeaderBaseViewController;

protected:
    void viewDidLoad() override;
    // Takes the typed name at the time of the call; the request goes out when the returned
    // callback runs.
    Callback<void()> saveRequests() const override;
};

// For a service case, with editable name and mail address and a button to change the assignee.
class OLPLDetailHeaderServiceCaseViewController : public OLPartnerListPopoverHeaderBaseViewController {
public:
    using OLPartnerListPopoverHeaderBaseViewController::OLPartnerListPopoverHeaderBaseViewController;

protected:
    void viewDidLoad() override;
    Callback<void()> saveRequests() const override;

private:
    // Commits the text fields first, then assigns the case.
    void assignSession();

    // Null until viewDidLoad. The widget belongs to the view, not to this pointer.
    InPlaceEditor* m_mailEditor = nullptr;
};

/// For a contact, and for a selection of several items.
class OLPLDetailHeaderContactViewController : public OLPartnerListPopoverHeaderBaseViewController,
                                              public OLPartnerListPopoverGeneralDelegate {
public:
    // The loader factory goes to the picture holder alone; the other arguments go to the base
    // class.
    OLPLDetailHeaderContactViewController(
        std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
        std::shared_ptr<OLPLUtils> plUtils, Callback<void()> closePopoverCallback = {});

    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override;

protected:
    // Registers this header as the picture delegate and then asks for the first picture.
    void didConstruct() override;
    void viewDidLoad() override;

private:
    // Puts together name, picture and presence indicator afresh at each call.
    AccountImage contactImage() const;

    AccountPictureHolder m_accountPicture;
};

/// Has a button for each of the group's menu items, and no tools menu.
class OLPLDetailHeaderGroupViewController : public OLPartnerListPopoverHeaderBaseViewController {
public:
    OLPLDetailHeaderGroupViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                                        std::shared_ptr<OLPLSelectionMediator> plSelectionMediator,
                                        std::shared_ptr<OLPLUtils> plUtils);

protected:
    void viewDidLoad() override;

private:
    // Hands out callbacks that may run after this header has been destroyed.
    void addServiceCase();

    // May be null, in which case a newly made case is not selected.
    const std::shared_ptr<OLPLSelectionMediator> m_plSelectionMediator;
};

// For an invitation that has been sent to a contact; its one action is to revoke it.
class OLPLDetailHeaderContactInvitationViewController : public OLPartnerListPopoverHeaderBaseViewController {
public:
    using OLPartnerListPopoverHeaderBaseViewController::OLPartnerListPopoverHeaderBaseViewController;

protected:
    void viewDidLoad() override;
};

/// Chooses the header of the detail pane.
struct OLPLDetailHeaderViewControllerFactory {
    // Tests for a contact or several items first, then a service case, a group and an invitation.
    // The mediator is used for a group only, and the picture factory for a contact or several
    // items.
    static std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController> createHeaderViewControllerWithViewModel(
        const std::shared_ptr<OLPartnerListPopoverDataSource>& viewModel,
        const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
        const std::shared_ptr<OLPLSelectionMediator>& plSelectionMediator, const std::shared_ptr<OLPLUtils>& plUtils);
};

} // namespace ol

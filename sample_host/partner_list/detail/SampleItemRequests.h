/*
 * Declares the two data sources behind the popover for partner list entries. One carries out
 * connections, chat, file transfer and moves for a list of entries, and the other answers the menu
 * of a single entry. Both hold a shared account and their entries in const members set at
 * construction, so a different selection needs new objects. Outcomes and dialogs travel back
 * through callbacks: a request takes a completion, a function that shows a dialog, or both where
 * it needs them.
 */
#pragma once

#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/detail/OLPartnerListPopoverDataSource.h"

#include <memory>

namespace ol::sample {

/// Connects to one entry, or moves several.
class SampleConnectionDataSource : public Object, public OLPartnerListPopoverConnectionDataSource {
public:
    SampleConnectionDataSource(std::shared_ptr<SampleAccount> account, QList<Entry> entries);

    void remoteControlQuickAccessAction(OLPLRequestCompletion completion) override;
    void remoteControlAction(OLPLRequestCompletion completion) override;
    void remoteControlWinAuthAction(OLPLRequestCompletion completion) override;
    void remoteSupportAction(OLPLRequestCompletion completion) override;
    void presentationAction(OLPLRequestCompletion completion) override;
    void videoCallAction(OLPLRequestCompletion completion) override;
    // Works with two callbacks: selectGroup receives the view model from which the target group is
    // picked, and completion is kept apart from that choice.
    void requestMoveItems(Callback<void(const std::shared_ptr<OLPLSelectViewModel>&)> selectGroup,
                          OLPLRequestCompletion completion) override;

    void requestChat(OLPLRequestCompletion completion) override;
    void requestFiletransfer(OLPLRequestCompletion completion) override;
    void requestWakeOnLAN(OLPLRequestCompletion completion) override;
    void requestSendFile(const QList<QUrl>& files, OLPLRequestCompletion completion) override;
    void requestAssignServiceCaseToMe(OLPLRequestCompletion completion) override;

    /// The banner of the data source that this is a part of.
    const std::shared_ptr<OLPLConnectionStateViewModel> connectionState;

protected:
    // Set-up that needs a weak pointer to this object belongs here, because shared ownership does
    // not exist yet while the constructor runs.
    void didConstruct() override;

private:
    QList<OLPartnerListPopoverTableAction> actionsForEntry() const;
    QList<Entry> movableEntries() const;
    // Takes the partner as an argument instead of reading m_entry, so the target need not be that
    // entry.
    void connectTo(const Entry& partner, SampleAccount::Action action, const OLPLRequestCompletion& completion);

    const std::shared_ptr<SampleAccount> m_account;
    const QList<Entry> m_entries;
    // Members are initialised in the order of their declaration, so the initialiser of this one
    // may read m_entries, but not the other way round.
    const Entry m_entry;
};

/// Offers what the kind of entry, and the user's rights to its group, allow.
class SampleMenuDataSource : public OLPartnerListPopoverMenuDataSource {
public:
    SampleMenuDataSource(std::shared_ptr<SampleAccount> account, Entry entry, Callback<void()> editSelectedItem);

    void requestAssignDeviceToAccount(ShowDialog<OLPartnerListAssignRemoteComputerDataSource> show,
                                      OLPLRequestCompletion completion) override;
    void requestDeleteItemWithConfirmationCallback(ConfirmDelete confirm, OLPLRequestCompletion completion) override;
    void requestShareItemToGroup(ShowDialog<OLPartnerListShareDataSource> show) override;
    void requestShowProperties(ShowDialog<OLPLPropertiesViewModel> show) override;
    void requestCloseServiceCase(ConfirmClose confirm, OLPLRequestCompletion completion) override;
    void requestInviteToServiceCase(Invite invite, OLPLRequestCompletion completion) override;
    void requestAssignServiceCase(ShowDialog<OLPLAssignServiceCaseViewModel> show) override;
    void requestAddComputer(ShowDialog<OLPLPropertiesViewModel> show) override;
    void requestAddContact(ShowDialog<OLPLPropertiesViewModel> show) override;
    void requestCreateServiceCase(ChooseServiceCaseType chooseType, SelectItem selectItem,
                                  OLPLRequestCompletion completion) override;
    void requestRenameSelectedItem() override;
    void requestShareGroup(ShowDialog<OLPartnerListShareDataSource> show) override;
    void requestRevokeContactInvitation(OLPLRequestCompletion completion) override;

private:
    void updateItems();
    void remove(const OLPLRequestCompletion& completion);

    // Members are destroyed in reverse order: the context at the end goes first, so its
    // observations stop while the account and the entry are still held.
    const std::shared_ptr<SampleAccount> m_account;
    const Entry m_entry;
    // Carries no argument, so whoever supplies it has to know which item is meant.
    const Callback<void()> m_editSelectedItem;
    /// Owns the observations.
    QObject m_context;
};

} // namespace ol::sample

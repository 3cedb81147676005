/*
 * Offers a list of computers to connect to that grows on request and shrinks as the account loses
 * entries. Both public ways to add a computer lead through `activateLater` to `activate`, whose
 * outcome goes to the caller's callback.
 */
#pragma once

#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/main_window_pages/remote_access/OLMainWindowRAOutgoingViewModel.h"

namespace ol::sample {

class SampleDialer;

/// Some of the account's computers, whose names and presence it follows. It refuses one that it has already.
class SampleRemoteAccess : public Object, public OLMainWindowRAOutgoingViewModel {
public:
    SampleRemoteAccess(std::shared_ptr<SampleAccount> account, std::shared_ptr<SampleDialer> dialer);

    void abortOutgoingConnection() override;
    void activateNewComputer(const OLPLItemIdentifier& identifier, const QString& alias,
                             ErrorCompletion resultCallback) override;
    void activateComputerFromPartnerlist(const std::shared_ptr<OLPLItemViewModel>& item,
                                         ErrorCompletion resultCallback) override;

private:
    void didConstruct() override;

    void activateLater(const OLPLItemIdentifier& identifier, const ErrorCompletion& resultCallback);
    // Returns no error on success. A null entry, one that is not a computer and one already listed
    // are refused, and the list stays as it was.
    std::optional<Error> activate(const Entry& computer);
    void dropDeletedComputers();

    const std::shared_ptr<SampleAccount> m_account;
    const std::shared_ptr<SampleDialer> m_dialer;
};

} // namespace ol::sample

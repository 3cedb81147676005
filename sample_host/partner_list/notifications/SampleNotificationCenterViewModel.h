#pragma once

#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"
#include "view_models/partner_list/notifications/OLPLNotificationCenterViewModel.h"

#include <QHash>

#include <memory>

namespace ol::sample {

/// The account's service cases, and a few requests and suggestions that end up in the account when they are accepted.
/// A click on a case selects it in the partner list, and a right click opens its popover. A right click on anything
/// else dismisses it.
class SampleNotificationCenterViewModel : public Object, public OLPLNotificationCenterViewModel {
public:
    explicit SampleNotificationCenterViewModel(std::shared_ptr<SampleAccount> account);

private:
    class Item;

    void didConstruct() override;
    void followAccount(const ListChange<Entry>& change);
    std::shared_ptr<Item> newServiceCaseItem(const Entry& serviceCase);
    std::shared_ptr<Item> offer(OLPLNotificationCenterListViewModel& list, AccountEntry::Kind kind, const QString& name,
                                const QString& text);

    const std::shared_ptr<SampleAccount> m_account;
    QHash<OLPLItemIdentifier, std::shared_ptr<OLPartnerListNotificationCenterItem>> m_serviceCaseItems;
};

} // namespace ol::sample

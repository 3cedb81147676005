#include "partner_list/detail/ItemRequestViewController.h"

#include "partner_list/dialogs/OLPLUtils.h"

namespace ol {

ItemRequestViewController::ItemRequestViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                                                     std::shared_ptr<OLPLUtils> plUtils)
    : m_dataSource(std::move(dataSource))
    , m_plUtils(std::move(plUtils))
{
}

std::shared_ptr<OLViewController> ItemRequestViewController::holdPane()
{
    std::shared_ptr<OLViewController> outermost = sharedFrom(this);
    while (auto parent = outermost->parentViewController())
        outermost = std::move(parent);
    return outermost;
}

void ItemRequestViewController::closeServiceCase()
{
    const auto confirm = [this](const QString& name) {
        return m_plUtils->shouldCloseServiceCaseWithServiceCaseName(name);
    };
    m_dataSource->menuDataSource->requestCloseServiceCase(weakCallback(this, confirm), completionHandler());
}

void ItemRequestViewController::inviteToServiceCase()
{
    const auto invite = [this](const QString& serviceCaseId, const QString& email, OLPListServiceCaseTypes type) {
        m_plUtils->inviteToServiceCaseWithServiceCaseId(serviceCaseId, email, type);
    };
    m_dataSource->menuDataSource->requestInviteToServiceCase(weakCallback(this, invite), completionHandler());
}

} // namespace ol

#include "partner_list/detail/OLPartnerListPopoverViewController.h"

#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLPopover.h"
#include "partner_list/detail/headers/HeaderViewControllers.h"
#include "partner_list/detail/panes/OLPartnerListPopoverServiceCaseViewController.h"
#include "partner_list/detail/panes/TickoraControllers.h"

namespace ol {

namespace {

/// Room for four buttons in a row.
constexpr int PopoverWidth = 460;

} // namespace

QWidget* OLPartnerListPopoverViewController::loadView()
{
    const Callback<void()> close = weakCallback(this, &OLPartnerListPopoverViewController::closePopover);
    return committingOnClick(
        ui::Column{addHeader(createHeader(close)), addExtension(createExtension()), addActionTable(close)}
            .gap(Gap::Medium)
            .margins(Gap::Large)
            .width(PopoverWidth));
}

void OLPartnerListPopoverViewController::closePopover()
{
    if (const auto shown = popover.lock())
        shown->close();
}

std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController>
OLPartnerListPopoverViewController::createHeader(const Callback<void()>& close) const
{
    const auto& item = *m_dataSource->generalDataSource;
    if (item.isContact)
        return make<OLPLDetailHeaderContactViewController>(m_dataSource, m_accountPictureLoaderFactory, m_plUtils,
                                                           close);
    if (item.isServiceCase)
        return make<OLPLDetailHeaderServiceCaseViewController>(m_dataSource, m_plUtils, close);
    return make<OLPLDetailHeaderComputerViewController>(m_dataSource, m_plUtils, close);
}

std::shared_ptr<OLPartnerListPopoverExtension> OLPartnerListPopoverViewController::createExtension() const
{
    if (m_dataSource->generalDataSource->isServiceCase)
        return make<OLPartnerListPopoverServiceCaseViewController>(*m_dataSource);
    return newTickoraPane(*m_dataSource);
}

} // namespace ol

#include "partner_list/detail/OLPartnerListPopoverViewController.h"

#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/windows/OLPopover.h"
#include "partner_list/detail/headers/HeaderViewControllers.h"
#include "partner_list/detail/panes/OLPartnerListPopoverServiceCaseViewController.h"
#include "partner_list/detail/panes/TickoraControllers.h"

namespace ol {

namespace ui {

/// The popover is a card itself, so only hairlines part its sections.
struct OLPartnerListPopoverView {
    /// Room for four buttons in a row.
    static constexpr int width = 480;

    QWidget* headerContentView = Column{}.margins(Metric::CardPadding, Gap::Large);
    /// The ways to connect come first, as in the detail pane.
    QWidget* actionContentView = Column{}.margins(Gap::Small).hairline(Qt::TopEdge);
    QWidget* extensionView = Column{}.margins(Metric::CardPadding, Gap::Large).hairline(Qt::TopEdge);

    QWidget* root = Column{headerContentView, actionContentView, extensionView}.gap(Gap::None).width(width);
};

} // namespace ui

QWidget* OLPartnerListPopoverViewController::loadView()
{
    const ui::OLPartnerListPopoverView view;
    const Callback<void()> close = weakCallback(this, &OLPartnerListPopoverViewController::closePopover);
    ui::append(view.headerContentView, addHeader(createHeader(close)));
    ui::append(view.extensionView, addExtension(createExtension()));
    ui::append(view.actionContentView, addActionTable(close));
    view.extensionView->setVisible(hasExtensions());
    bindVisible(view.actionContentView, [this] { return hasTableActions(); });
    return committingOnClick(view.root);
}

void OLPartnerListPopoverViewController::viewDidAppear()
{
    // The caret would otherwise start in a case's description, where a stray key edits it.
    view()->setFocus();
}

void OLPartnerListPopoverViewController::closePopover()
{
    closeIfOpen(popover);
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

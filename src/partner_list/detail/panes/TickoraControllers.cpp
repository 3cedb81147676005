/*
 * Offers two alternative sections for an item's tickets: one with links to create a ticket and to
 * show them all, the other with a hint and a link for getting started. `newTickoraPane` picks
 * between them, and both act through the view model they take from the data source. They call it
 * without checking for null, so the data source they are built from must have one.
 */
#include "partner_list/detail/panes/TickoraControllers.h"

#include "core_ui/controllers/SecondaryWindows.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/layout/Layout.h"
#include "partner_list/detail/DetailTexts.h"

namespace ol {

namespace ui {

struct OLPartnerListPopoverTickora {
    QPushButton* createTicket = linkButton(L10nGlobal::IDS_TICKORA_PANE_CREATE_TICKET);
    QPushButton* showAll = linkButton(L10nGlobal::IDS_TICKORA_PANE_SHOW_ALL);

    QWidget* root = Row{heading(L10nGlobal::IDS_TICKORA_PANE_TITLE), stretch, createTicket, showAll}.gap(Gap::Large);
};

struct OLPartnerListPopoverTickoraGetStarted {
    QPushButton* getStarted = linkButton(L10nGlobal::IDS_TICKORA_PANE_GET_STARTED);

    QWidget* root = Column{
        Row{heading(L10nGlobal::IDS_TICKORA_PANE_TITLE), stretch, getStarted},
        note(L10nGlobal::IDS_TICKORA_PANE_GET_STARTED_HINT),
    };
};

} // namespace ui

OLPartnerListPopoverTickoraController::OLPartnerListPopoverTickoraController(
    const OLPartnerListPopoverDataSource& popupDataSource)
    : m_tickoraViewModel(popupDataSource.tickoraViewModel)
{
}

QWidget* OLPartnerListPopoverTickoraController::loadView()
{
    // The struct only holds pointers and may go at the end of the method; the returned `root`
    // carries the widgets.
    const ui::OLPartnerListPopoverTickora view;
    // Each click asks the view model for a new window controller, so none is kept here between
    // clicks.
    onClick(view.createTicket, [this] { showUntilClosed(m_tickoraViewModel->newCreateTicketWindowController()); });
    onClick(view.showAll, [this] { showUntilClosed(m_tickoraViewModel->newShowAllWindowController()); });
    return view.root;
}

OLPartnerListPopoverTickoraGetStartedController::OLPartnerListPopoverTickoraGetStartedController(
    const OLPartnerListPopoverDataSource& popupDataSource)
    : m_tickoraViewModel(popupDataSource.tickoraViewModel)
{
}

QWidget* OLPartnerListPopoverTickoraGetStartedController::loadView()
{
    const ui::OLPartnerListPopoverTickoraGetStarted view;
    // The address is read at the click and not when the pane is built, so a later change of it
    // still counts.
    onClick(view.getStarted, [this] { openAsURL(m_tickoraViewModel->gettingStartedURLString); });
    return view.root;
}

// Three outcomes: null without a view model, the ticket links if it is `available`, and the hint
// otherwise. The choice is made once, so a pane that already exists does not change its kind when
// `available` does.
std::shared_ptr<OLPartnerListPopoverExtension> newTickoraPane(const OLPartnerListPopoverDataSource& dataSource)
{
    if (!dataSource.tickoraViewModel)
        return nullptr;
    if (dataSource.tickoraViewModel->available)
        return make<OLPartnerListPopoverTickoraController>(dataSource);
    return make<OLPartnerListPopoverTickoraGetStartedController>(dataSource);
}

} // namespace ol

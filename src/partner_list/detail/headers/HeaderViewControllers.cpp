/*
 * Fills the header of the detail pane for a computer, a service case, a contact or several items,
 * a group, or an invitation. The factory picks the controller by the item's flags, and each
 * viewDidLoad calls the base class first and then adds its icon, editors or buttons. Titles and
 * visibility are bound to the data source rather than copied. Edits go the other way: the editors
 * hold the typed text, and saveRequests packs it into a callback that sends it. The action cards
 * of groups and invitations need a menu data source and are left out without one.
 */
#include "partner_list/detail/headers/HeaderViewControllers.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/actions/OLPartnerListPopoverActionItemRowView.h"
#include "partner_list/detail/headers/InPlaceEditor.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/outline/OLPLSelectionMediator.h"

namespace ol {

namespace {

// The size asked of the picture holder; the view that shows the picture is sized by
// Metric::HeroIcon instead.
constexpr int AccountPictureSize = 64;

using MenuItem = OLPartnerListPopoverMenuDataSource::MenuItem;

/// The button is there while the menu item is, whether or not that is enabled.
void bindButton(Binder& owner, QPushButton* button, const MenuItem& item, Callback<void()> action)
{
    // The bindings keep a reference to the item, not a copy, so it must outlive them. An absent
    // item gives an empty title, since the text may be read while the button is hidden.
    owner.bindText(button, [&item] { return item() ? item()->title : QString(); });
    owner.bindVisible(button, [&item] { return item().has_value(); });
    owner.onClick(button, std::move(action));
}

} // namespace

// A computer

void OLPLDetailHeaderComputerViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    showIcon(u"pl_detail_computer"_s);
    // Registers the same editor that saveRequests reads.
    addEditor(displayNameEditor());
    showToolsButton();
    showActionButtons();
}

Callback<void()> OLPLDetailHeaderComputerViewController::saveRequests() const
{
    // The name is read now and sent when the callback runs. This matters because
    // InPlaceEditor::setEditing(false) puts the stored text back into the field, so reading it
    // later could send the old name. The callback also holds this, so it must not outlive the
    // header.
    return [this, name = displayNameEditor()->editedText()] { general().requestEditComputerName(name, {}); };
}

// A service case

namespace ui {

// The struct is only a way to build the widgets and name them; it goes at the end of viewDidLoad,
// while the widgets live on under root. Members are initialized in the order they are declared, so
// root has to stay below the widgets it lays out.
struct OLPLDetailHeaderServiceCaseView {
    InPlaceEditor* mail =
        new InPlaceEditor(TypeStyle::Body, L10nGlobal::IDS_EMAIL, L10nGlobal::IDS_PL_DETAIL_EDIT_EMAIL);
    QLabel* assignee = label();
    // Starts hidden and stays so if there is no menu data source to bind it to.
    QPushButton* assignButton = hidden(linkButton(L10nGlobal::IDS_PL_DETAIL_CHANGE_ASSIGNEE));

    QWidget* root = Details{
        {L10nGlobal::IDS_EMAIL, mail},
        {L10nGlobal::IDS_PL_DETAIL_ASSIGNEE, Row{assignee, assignButton}},
    };
};

} // namespace ui

void OLPLDetailHeaderServiceCaseViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    const ui::OLPLDetailHeaderServiceCaseView details;
    appendView(details.root);
    showIcon(u"pl_detail_service_case"_s);
    showToolsButton();
    showActionButtons();

    displayNameEditor()->setPlaceholder(L10nGlobal::IDS_BUDDY_PROMPTAID_ENTER_NAME);
    addEditor(displayNameEditor());

    // Set here and null before, so saveRequests must not be called until the view has loaded.
    m_mailEditor = details.mail;
    m_mailEditor->setPlaceholder(L10nGlobal::IDS_BUDDY_PROMPTAID_ENTER_EMAIL);
    // Each new title goes through setText, which fills both the label and the field and shows the
    // placeholder when the title is empty.
    bind(m_mailEditor, general().mail.title, &InPlaceEditor::setText);
    addEditor(m_mailEditor);

    bindText(details.assignee, [this] {
        return general().assignee().isEmpty() ? QString(L10nGlobal::IDS_PL_DETAIL_NO_ASSIGNEE) : general().assignee();
    });
    if (m_dataSource->menuDataSource) {
        const MenuItem& item = m_dataSource->menuDataSource->assignServiceCaseMenuItem;
        // Stricter than bindButton above: a menu item that is there but disabled hides this button
        // too.
        bindVisible(details.assignButton, [&item] { return item() && item()->enabled; });
        onClick(details.assignButton, &OLPLDetailHeaderServiceCaseViewController::assignSession);
    }
}

Callback<void()> OLPLDetailHeaderServiceCaseViewController::saveRequests() const
{
    // Both texts are taken at the same moment, and both requests are sent even if just one field
    // was edited.
    return [this, name = displayNameEditor()->editedText(), mail = m_mailEditor->editedText()] {
        general().requestEditServiceCaseName(name, {});
        general().requestEditServiceCaseMail(mail, {});
    };
}

void OLPLDetailHeaderServiceCaseViewController::assignSession()
{
    // Open edits are committed before the assignment starts, so the order of these two calls
    // matters.
    commitTextFields();
    assignServiceCase();
}

// A contact

OLPLDetailHeaderContactViewController::OLPLDetailHeaderContactViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    std::shared_ptr<OLPLUtils> plUtils, Callback<void()> closePopoverCallback)
    : OLPartnerListPopoverHeaderBaseViewController(std::move(dataSource), std::move(plUtils),
                                                   std::move(closePopoverCallback))
    , m_accountPicture(accountPictureLoaderFactory, AccountPictureSize)
{
}

// Runs once a shared pointer owns the header. The constructor is too early for this, as no weak
// pointer to the object can be had there.
void OLPLDetailHeaderContactViewController::didConstruct()
{
    // The delegate is set before the load starts, so a picture that is reported at once already
    // has a receiver.
    general().accountPictureDelegate = weakFrom(this);
    general().loadInitialAccountPicture();
}

void OLPLDetailHeaderContactViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    if (general().isMultipleItems) {
        // Several items have no one presence.
        showIcon(u"partnerlist_popover_multiple_move_header"_s, /*showsPresence=*/false);
    } else {
        auto* iconView = new OLAccountImageView(Metric::HeroIcon);
        showPicture(iconView);
        // Bound rather than set once, because the picture can arrive after the view has loaded.
        bind(
            iconView, [this] { return contactImage(); }, &OLAccountImageView::setAccount);
    }
    showToolsButton();
    showActionButtons();
}

void OLPLDetailHeaderContactViewController::updateAccountPictureWithAccountId(
    quint64 accountId, const std::optional<QString>& accountPictureURL)
{
    // Nothing is drawn from here; the picture comes back through contactImage(), which asks the
    // holder for it.
    m_accountPicture.load(accountId, accountPictureURL);
}

AccountImage OLPLDetailHeaderContactViewController::contactImage() const
{
    // A default Paint stands for no indicator, so the flag is derived from the color and the two
    // cannot disagree.
    return {.name = general().displayName.title(),
            .image = m_accountPicture.picture(),
            .hasIndicator = indicatorColor() != Paint(),
            .indicatorColor = indicatorColor()};
}

// A group

namespace ui {

// The card lists all seven buttons in their order on screen. Which of them show is left to
// bindButton, so a group without a share item, for example, has the other six at most.
struct OLPLDetailHeaderGroupView {
    QPushButton* addComputer = new ActionRowButton(u"add_to_queue"_s);
    QPushButton* addContact = new ActionRowButton(u"person_add_alt"_s);
    QPushButton* addServiceCase = new ActionRowButton(u"support_agent"_s);
    QPushButton* deleteItem = new ActionRowButton(u"delete_outline"_s);
    QPushButton* renameSelectedItem = new ActionRowButton(u"edit"_s);
    QPushButton* shareGroup = new ActionRowButton(u"share"_s);
    QPushButton* showProperties = new ActionRowButton(u"tune"_s);

    QWidget* actionsStackedView =
        Card{addComputer, addContact, addServiceCase, deleteItem, renameSelectedItem, shareGroup, showProperties}
            .margins(Gap::Small, Gap::Medium);
};

} // namespace ui

OLPLDetailHeaderGroupViewController::OLPLDetailHeaderGroupViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
    std::shared_ptr<OLPLSelectionMediator> plSelectionMediator, std::shared_ptr<OLPLUtils> plUtils)
    : OLPartnerListPopoverHeaderBaseViewController(std::move(dataSource), std::move(plUtils))
    , m_plSelectionMediator(std::move(plSelectionMediator))
{
}

void OLPLDetailHeaderGroupViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    showIcon(u"pl_detail_group"_s);
    // Leaves before any button is made, as their titles, visibility and actions all come from the
    // menu data source. The header then has its icon but no card.
    if (!m_dataSource->menuDataSource)
        return;

    // The button actions below keep this reference, so the menu data source must stay in place for
    // as long as the buttons can be clicked.
    auto& menu = *m_dataSource->menuDataSource;
    const ui::OLPLDetailHeaderGroupView view;
    appendView(view.actionsStackedView);
    bindButton(*this, view.addComputer, menu.addComputerMenuItem,
               [this, &menu] { menu.requestAddComputer(opening(&OLPLUtils::showPropertiesWindowWithViewModel)); });
    bindButton(*this, view.addContact, menu.addContactMenuItem,
               [this, &menu] { menu.requestAddContact(opening(&OLPLUtils::showPropertiesWindowWithViewModel)); });
    bindButton(*this, view.addServiceCase, menu.addServiceCaseMenuItem, [this] { addServiceCase(); });
    bindButton(*this, view.deleteItem, menu.deleteItemMenuItem, [this] { deleteItem(); });
    bindButton(*this, view.renameSelectedItem, menu.renameItemMenuItem, [&menu] { menu.requestRenameSelectedItem(); });
    bindButton(*this, view.shareGroup, menu.shareGroupMenuItem,
               [this, &menu] { menu.requestShareGroup(opening(&OLPLUtils::showShareWindowWithViewModel)); });
    bindButton(*this, view.showProperties, menu.showPropertiesMenuItem, [this] { showProperties(); });
}

// Passes on three callbacks: one to show the dialog, one to select the case once it has an
// identifier, and one for completion. The first two hold shared pointers of their own instead of
// this, so they still work after the header has gone.
void OLPLDetailHeaderGroupViewController::addServiceCase()
{
    // The dialog is not modal, so the selection may change, and this header go, before the case is made.
    m_dataSource->menuDataSource->requestCreateServiceCase(
        [plUtils = m_plUtils](Callback<void(OLPListServiceCaseTypes)> didChoose) {
            plUtils->showCreateServiceCaseWindowWithCallback(std::move(didChoose));
        },
        [mediator = m_plSelectionMediator](const OLPLItemIdentifier& identifier) {
            // Without a mediator the case is still made, but not selected.
            if (mediator)
                mediator->selectPLItemWithIdentifier(identifier);
        },
        completionHandler());
}

// An invitation

namespace ui {

struct OLPLDetailHeaderContactInvitationView {
    QPushButton* revokeContactInvitation = new ActionRowButton(u"undo"_s);

    QWidget* actionsStackedView = Card{revokeContactInvitation}.margins(Gap::Small, Gap::Medium);
};

} // namespace ui

// Follows the group header with a single button: no menu data source means no card, and the button
// shows while the revoke item is there.
void OLPLDetailHeaderContactInvitationViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    showIcon(u"pl_detail_invitation"_s);
    if (!m_dataSource->menuDataSource)
        return;

    auto& menu = *m_dataSource->menuDataSource;
    const ui::OLPLDetailHeaderContactInvitationView view;
    appendView(view.actionsStackedView);
    bindButton(*this, view.revokeContactInvitation, menu.revokeContactInvitationMenuItem,
               [&menu] { menu.requestRevokeContactInvitation(completionHandler()); });
}

// The choice among them

std::shared_ptr<OLPartnerListPopoverHeaderBaseViewController>
OLPLDetailHeaderViewControllerFactory::createHeaderViewControllerWithViewModel(
    const std::shared_ptr<OLPartnerListPopoverDataSource>& viewModel,
    const std::shared_ptr<OLAccountPictureLoaderFactory>& accountPictureLoaderFactory,
    const std::shared_ptr<OLPLSelectionMediator>& plSelectionMediator, const std::shared_ptr<OLPLUtils>& plUtils)
{
    // The view model must have a general data source, as it is dereferenced unchecked.
    const auto& item = *viewModel->generalDataSource;
    // The order of the tests decides when several flags are set. A selection of several items that
    // is also flagged as a group gets the contact header, because isMultipleItems is tested before
    // isGroup.
    if (item.isContact || item.isMultipleItems)
        return make<OLPLDetailHeaderContactViewController>(viewModel, accountPictureLoaderFactory, plUtils);
    if (item.isServiceCase)
        return make<OLPLDetailHeaderServiceCaseViewController>(viewModel, plUtils);
    if (item.isGroup)
        return make<OLPLDetailHeaderGroupViewController>(viewModel, plSelectionMediator, plUtils);
    if (item.isContactInvitation)
        return make<OLPLDetailHeaderContactInvitationViewController>(viewModel, plUtils);
    // Reached when all five flags tested above are false.
    return make<OLPLDetailHeaderComputerViewController>(viewModel, plUtils);
}

} // namespace ol

#include "partner_list/detail/headers/HeaderViewControllers.h"

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/headers/InPlaceEditor.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/outline/OLPLSelectionMediator.h"

namespace ol {

namespace {

constexpr int AccountPictureSize = 64;

using MenuItem = OLPartnerListPopoverMenuDataSource::MenuItem;

/// Adds a button that is there while the menu item is, whether or not that is enabled.
void addButton(Binder& owner, QWidget* stack, const MenuItem& item, const QString& glyph, Callback<void()> action)
{
    QPushButton* button = ui::withHeight(ui::flatButton({}, glyph), Metric::ControlHeight);
    ui::append(stack, button);
    owner.bindText(button, [&item] { return item() ? item()->title : QString(); });
    owner.bindVisible(button, [&item] { return item().has_value(); });
    owner.onClick(button, std::move(action));
}

QWidget* buttonStack()
{
    return ui::Card{}.gap(Gap::Tiny).margins(Gap::Small);
}

} // namespace

// A computer

void OLPLDetailHeaderComputerViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    showIcon(u"pl_detail_computer"_s);
    addEditor(displayNameEditor());
    showToolsButton();
    showActionButtons();
}

Callback<void()> OLPLDetailHeaderComputerViewController::saveRequests() const
{
    return [this, name = displayNameEditor()->editedText()] { general().requestEditComputerName(name, {}); };
}

// A service case

namespace ui {

struct OLPLDetailHeaderServiceCaseView {
    InPlaceEditor* mail =
        new InPlaceEditor(TypeStyle::Body, L10nGlobal::IDS_EMAIL, L10nGlobal::IDS_PL_DETAIL_EDIT_EMAIL);
    QLabel* assignee = label();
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

    m_mailEditor = details.mail;
    m_mailEditor->setPlaceholder(L10nGlobal::IDS_BUDDY_PROMPTAID_ENTER_EMAIL);
    bind(m_mailEditor, general().mail.title, &InPlaceEditor::setText);
    addEditor(m_mailEditor);

    bindText(details.assignee, [this] {
        return general().assignee().isEmpty() ? QString(L10nGlobal::IDS_PL_DETAIL_NO_ASSIGNEE) : general().assignee();
    });
    if (m_dataSource->menuDataSource) {
        const MenuItem& item = m_dataSource->menuDataSource->assignServiceCaseMenuItem;
        bindVisible(details.assignButton, [&item] { return item() && item()->enabled; });
        onClick(details.assignButton, &OLPLDetailHeaderServiceCaseViewController::assignSession);
    }
}

Callback<void()> OLPLDetailHeaderServiceCaseViewController::saveRequests() const
{
    return [this, name = displayNameEditor()->editedText(), mail = m_mailEditor->editedText()] {
        general().requestEditServiceCaseName(name, {});
        general().requestEditServiceCaseMail(mail, {});
    };
}

void OLPLDetailHeaderServiceCaseViewController::assignSession()
{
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

void OLPLDetailHeaderContactViewController::didConstruct()
{
    general().accountPictureDelegate = weakFrom(this);
    general().loadInitialAccountPicture();
}

void OLPLDetailHeaderContactViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    if (general().isMultipleItems) {
        showIcon(u"partnerlist_popover_multiple_move_header"_s);
    } else {
        auto* iconView = new OLAccountImageView(Metric::HeroIcon);
        showPicture(iconView);
        bind(
            iconView, [this] { return contactImage(); }, &OLAccountImageView::setAccount);
    }
    showToolsButton();
    showActionButtons();
}

void OLPLDetailHeaderContactViewController::updateAccountPictureWithAccountId(
    quint64 accountId, const std::optional<QString>& accountPictureURL)
{
    m_accountPicture.load(accountId, accountPictureURL);
}

AccountImage OLPLDetailHeaderContactViewController::contactImage() const
{
    return {.name = general().displayName.title(),
            .image = m_accountPicture.picture(),
            .hasIndicator = indicatorColor() != Paint(),
            .indicatorColor = indicatorColor()};
}

// A group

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
    if (!m_dataSource->menuDataSource)
        return;

    auto& menu = *m_dataSource->menuDataSource;
    QWidget* stack = buttonStack();
    appendView(stack);
    addButton(*this, stack, menu.addComputerMenuItem, u"add_to_queue"_s,
              [this, &menu] { menu.requestAddComputer(opening(&OLPLUtils::showPropertiesWindowWithViewModel)); });
    addButton(*this, stack, menu.addContactMenuItem, u"person_add"_s,
              [this, &menu] { menu.requestAddContact(opening(&OLPLUtils::showPropertiesWindowWithViewModel)); });
    addButton(*this, stack, menu.addServiceCaseMenuItem, u"support_agent"_s, [this] { addServiceCase(); });
    addButton(*this, stack, menu.deleteItemMenuItem, u"delete"_s, [this] { deleteItem(); });
    addButton(*this, stack, menu.renameItemMenuItem, u"edit"_s, [&menu] { menu.requestRenameSelectedItem(); });
    addButton(*this, stack, menu.shareGroupMenuItem, u"share"_s,
              [this, &menu] { menu.requestShareGroup(opening(&OLPLUtils::showShareWindowWithViewModel)); });
    addButton(*this, stack, menu.showPropertiesMenuItem, u"tune"_s, [this] { showProperties(); });
}

void OLPLDetailHeaderGroupViewController::addServiceCase()
{
    // The dialog is not modal, so the selection may change, and this header go, before the case is made.
    m_dataSource->menuDataSource->requestCreateServiceCase(
        [plUtils = m_plUtils](Callback<void(OLPListServiceCaseTypes)> didChoose) {
            plUtils->showCreateServiceCaseWindowWithCallback(std::move(didChoose));
        },
        [mediator = m_plSelectionMediator](const OLPLItemIdentifier& identifier) {
            if (mediator)
                mediator->selectPLItemWithIdentifier(identifier);
        },
        completionHandler);
}

// An invitation

void OLPLDetailHeaderContactInvitationViewController::viewDidLoad()
{
    OLPartnerListPopoverHeaderBaseViewController::viewDidLoad();
    showIcon(u"pl_detail_invitation"_s);
    if (!m_dataSource->menuDataSource)
        return;

    auto& menu = *m_dataSource->menuDataSource;
    QWidget* stack = buttonStack();
    appendView(stack);
    addButton(*this, stack, menu.revokeContactInvitationMenuItem, u"undo"_s,
              [&menu] { menu.requestRevokeContactInvitation(completionHandler); });
}

} // namespace ol

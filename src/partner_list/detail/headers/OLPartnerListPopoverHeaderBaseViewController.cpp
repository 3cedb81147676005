/*
 * Builds and drives the head of an item's pane: picture, name, status line, tools menu and action
 * buttons. `loadView` creates the widgets and `viewDidLoad` binds them, after which a derived
 * header fills in the rest through the protected helpers; these reach into `m_view`, so they need
 * `loadView` to have run. Editing is one session shared by the editors in `m_editors`:
 * `renameBuddy` opens it, and Return, Escape, focus loss or a tools menu entry closes it through
 * `endEditingBySaving`. `m_isEditing` tells whether a session is open, and keeps its closing from
 * committing a second time.
 */
#include "partner_list/detail/headers/OLPartnerListPopoverHeaderBaseViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLColoredCircleView.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/OLMenu.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "foundation/CommonTexts.h"
#include "foundation/MainQueue.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/actions/ActionViewControllers.h"
#include "partner_list/detail/headers/InPlaceEditor.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/outline/ItemIcons.h"

#include <algorithm>

namespace ol {

// The members are initialised in the order they are declared. `root` has to stay last, since it
// lays out the widgets created above it.
struct ui::OLPLDetailHeaderView {
    QWidget* picture = Column{};
    InPlaceEditor* displayName =
        new InPlaceEditor(TypeStyle::Title, L10nGlobal::IDS_NAME, L10nGlobal::IDS_PL_DETAIL_EDIT_NAME);
    // Stays hidden unless `showIcon` is asked to show the presence and finds a colour for it.
    OLColoredCircleView* statusDot = hidden(new OLColoredCircleView);
    QLabel* status = selectable(caption());
    OLPullDownButton* toolsButton =
        hidden(new OLPullDownButton(L10nGlobal::IDS_PL_DETAIL_TOOLS, icon(u"more_horiz"_s)));

    QWidget* root =
        Column{
            Row{
                centered(picture),
                grow(centered(Column{displayName, Row{centered(statusDot), status}}.gap(Gap::None))),
                centered(toolsButton),
            }
                .gap(Gap::Large),
        }
            .gap(Gap::Large);
};

OLPartnerListPopoverHeaderBaseViewController::OLPartnerListPopoverHeaderBaseViewController(
    std::shared_ptr<OLPartnerListPopoverDataSource> dataSource, std::shared_ptr<OLPLUtils> plUtils,
    Callback<void()> closePopoverCallback)
    : ItemRequestViewController(std::move(dataSource), std::move(plUtils))
    , m_closePopoverCallback(std::move(closePopoverCallback))
{
}

OLPartnerListPopoverHeaderBaseViewController::~OLPartnerListPopoverHeaderBaseViewController() = default;

QWidget* OLPartnerListPopoverHeaderBaseViewController::loadView()
{
    m_view = std::make_unique<ui::OLPLDetailHeaderView>();
    m_view->toolsButton->setBordered(false);
    return m_view->root;
}

void OLPartnerListPopoverHeaderBaseViewController::viewDidLoad()
{
    bind(m_view->displayName, general().displayName.title, &InPlaceEditor::setText);
    bindTextOrHide(m_view->status, general().status);
}

// An item without a presence colour gives a default `Paint`, which `showIcon` compares against to
// hide the dot.
Paint OLPartnerListPopoverHeaderBaseViewController::indicatorColor() const
{
    const std::optional<ColorRole> role = presenceColor(general().indicatorType());
    return role ? Paint(*role) : Paint();
}

void OLPartnerListPopoverHeaderBaseViewController::showPicture(QWidget* picture)
{
    ui::append(m_view->picture, picture);
}

void OLPartnerListPopoverHeaderBaseViewController::showIcon(const QString& name, bool showsPresence)
{
    // The margin is half the difference of the two sizes, so that icon and margins together fill
    // the larger one. With sizes of 32 and 48, say, it would be 8, and 8 + 32 + 8 makes 48.
    showPicture(ui::Column{ui::imageView(icon(name), Metric::LargeIcon)}
                    .margins((Metric::HeroIcon - Metric::LargeIcon) / 2)
                    .background(ColorRole::Selection)
                    .radius(Metric::CardRadius));
    if (!showsPresence)
        return;

    // Offline is singled out because `indicatorColor` has nothing for it: it gets a hollow dot in
    // the tertiary text colour. Other types get a filled dot in their own colour, or no dot if
    // they have none.
    observe(this, general().indicatorType, [this](OLPLItemIndicatorType type) {
        const bool isOffline = type == OLPLItemIndicatorType::Offline;
        const Paint color = isOffline ? Paint(ColorRole::TertiaryText) : indicatorColor();
        m_view->statusDot->setColor(color);
        m_view->statusDot->setHollow(isOffline);
        m_view->statusDot->setHidden(color == Paint());
    });
}

void OLPartnerListPopoverHeaderBaseViewController::showActionButtons()
{
    // Read once, when the header is put together: a connection that fills up later adds no buttons
    // by itself.
    const auto& connection = m_dataSource->connectionDataSource;
    if (!connection || connection->isEmpty)
        return;
    const auto buttons = make<OLPartnerListPopoverButtonActionViewController>(m_dataSource, m_plUtils);
    // Both callbacks are in place before `view()` is asked for below. This one lets the buttons
    // save a name that is still being typed before they act.
    buttons->commitHeaderTextfieldsCallback = weakCallback(this, [this] { commitTextFields(); });
    buttons->closePopoverCallback = m_closePopoverCallback;
    addChildViewController(buttons);
    appendView(buttons->view());
}

void OLPartnerListPopoverHeaderBaseViewController::appendView(QWidget* view)
{
    ui::append(m_view->root, view);
}

// Editing in place

InPlaceEditor* OLPartnerListPopoverHeaderBaseViewController::displayNameEditor() const
{
    return m_view->displayName;
}

// Enters an editor into the shared session. The editor only reports what the user does, so the
// handlers set here are what opens and closes it.
void OLPartnerListPopoverHeaderBaseViewController::addEditor(InPlaceEditor* editor)
{
    m_editors.append(editor);
    bind(editor, general().displayName.isEditable, &InPlaceEditor::setEditable);
    on(editor, &InPlaceEditor::editRequested, [this, editor] { renameBuddy(editor); });
    on(editor, &InPlaceEditor::returnPressed, [this] { endEditingBySaving(true); });
    on(editor, &InPlaceEditor::escapePressed, [this] { endEditingBySaving(false); });
    // Moving from one editor to another must not end the session. If the name loses the focus to a
    // second editor's field, `none_of` finds that field focused and nothing is committed; if the
    // focus went elsewhere, the texts are saved.
    on(editor, &InPlaceEditor::focusLeft, [this] {
        if (std::ranges::none_of(m_editors, &QWidget::hasFocus, &InPlaceEditor::field))
            commitTextFields();
    });
}

void OLPartnerListPopoverHeaderBaseViewController::renameBuddy(InPlaceEditor* focused)
{
    // The request may come from elsewhere than the pencil, so the permission is checked here as
    // well.
    if (!general().displayName.isEditable())
        return;
    // Opening is put off until the handler that asked for it has returned. The fields are opened
    // before one of them takes the focus, and its text is selected so that typing replaces it.
    dispatchAsync(this, [this, focused] {
        setEditing(true);
        focused->field()->setFocus();
        focused->field()->selectAll();
    });
}

// Does nothing outside a session, so buttons, menu entries and focus changes can call it without
// checking first.
void OLPartnerListPopoverHeaderBaseViewController::commitTextFields()
{
    if (m_isEditing)
        endEditingBySaving(true);
}

// The order matters throughout. The texts are captured first, then the editors close, then
// `commitCallback` runs, and the requests go out last.
void OLPartnerListPopoverHeaderBaseViewController::endEditingBySaving(bool saves)
{
    // Held until the method returns, so it spans the callbacks and requests below.
    const auto pane = holdPane();
    // The host's answer to any one request may overwrite the texts that are yet to be sent.
    const Callback<void()> save = saves ? saveRequests() : nullptr;
    // Closing an editor drops what was typed in it, which is why `saveRequests` has been called by
    // now.
    setEditing(false);
    commitCallback();
    // Relies on an empty `Callback` being callable without effect: Escape gets here with one, and
    // so does a header that keeps the default `saveRequests`.
    save();
}

void OLPartnerListPopoverHeaderBaseViewController::setEditing(bool editing)
{
    // First, since closing an editor takes the focus from it, which would otherwise commit.
    m_isEditing = editing;
    // `std::as_const` keeps the loop from detaching the list, as a range-for over a non-const
    // `QList` may do.
    for (InPlaceEditor* editor : std::as_const(m_editors))
        editor->setEditing(editing);
}

// The tools menu

void OLPartnerListPopoverHeaderBaseViewController::showToolsButton()
{
    m_view->toolsButton->setVisible(m_dataSource->menuDataSource != nullptr);
    // The button gets a provider rather than a finished menu, so the entries reflect the data
    // source at the time the provider runs.
    m_view->toolsButton->setMenuProvider(weakCallback(this, [this] { return createPopupMenu(); }));
}

std::shared_ptr<OLMenu> OLPartnerListPopoverHeaderBaseViewController::createPopupMenu()
{
    if (!m_dataSource->menuDataSource)
        return nullptr;
    auto& source = *m_dataSource->menuDataSource;

    const auto menu = makeMenu(this);
    // Adds an entry if the data source offers one, and skips it otherwise. Title and enabled state
    // are read while the menu is built. `request` is copied into the action, because the argument
    // is gone by the time an entry is chosen.
    const auto add = [&](const OLPartnerListPopoverMenuDataSource::MenuItem& item, const Callback<void()>& request) {
        if (!item())
            return;
        menu->addItem({.title = item()->title, .enabled = item()->enabled, .action = [this, request] {
                           // Comes before the request, so that a name still being edited is saved
                           // before the item is deleted, shared or shown in another window.
                           commitTextFields();
                           request();
                       }});
    };
    // `source` is captured by reference, so the menu data source has to outlive the menu's
    // actions.
    add(source.assignToAccountMenuItem, [this, &source] {
        source.requestAssignDeviceToAccount(opening(&OLPLUtils::showAssignComputerWindowWithViewModel),
                                            completionHandler());
    });
    add(source.deleteItemMenuItem, [this] { deleteItem(); });
    add(source.shareItemToGroupsMenuItem,
        [this, &source] { source.requestShareItemToGroup(opening(&OLPLUtils::showShareWindowWithViewModel)); });
    add(source.showPropertiesMenuItem, [this] { showProperties(); });
    add(source.closeServiceCaseMenuItem, [this] { closeServiceCase(); });
    add(source.inviteToServiceCaseMenuItem, [this] { inviteToServiceCase(); });
    add(source.assignServiceCaseMenuItem, [this] { assignServiceCase(); });
    return menu;
}

void OLPartnerListPopoverHeaderBaseViewController::deleteItem()
{
    // Hands the user's answer back to the data source, which decides when to ask. The two strings
    // change places on the way: the data source passes the button title first, the dialog takes
    // the message first.
    const auto confirm = [this](const QString& buttonTitle, const QString& message) {
        return m_plUtils->showConfirmDeleteMessage(message, buttonTitle);
    };
    m_dataSource->menuDataSource->requestDeleteItemWithConfirmationCallback(weakCallback(this, confirm),
                                                                            completionHandler());
}

void OLPartnerListPopoverHeaderBaseViewController::showProperties()
{
    m_dataSource->menuDataSource->requestShowProperties(opening(&OLPLUtils::showPropertiesWindowWithViewModel));
}

void OLPartnerListPopoverHeaderBaseViewController::assignServiceCase()
{
    m_dataSource->menuDataSource->requestAssignServiceCase(
        opening(&OLPLUtils::showAssignServiceCaseWindowWithViewModel));
}

} // namespace ol

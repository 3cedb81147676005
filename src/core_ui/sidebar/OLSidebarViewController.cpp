/*
 * Keeps the pages sorted, with a button for each, and shows the selected one in a tab view.
 * Buttons, touch bar and callers all go through selectSidebarItemWithIdentifier, which has the
 * choice saved and passes a real change to select. That sets the observable identifier and calls
 * showSelectedItem, which decides between the page, the placeholder and an empty tab. An observer
 * for each entry refreshes its button and calls showSelectedItem again when canShowView changes,
 * so the visible view can change while the selection stays.
 */
#include "core_ui/sidebar/OLSidebarViewController.h"

#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/sidebar/SidebarButton.h"

#include <QVBoxLayout>

#include <algorithm>

namespace ol {

namespace {

constexpr int RowGap = 2;

// These two share the tab view's identifiers with the pages, so no page may use them.
const QString EmptyTab = u"sidebar.empty"_s;
const QString PlaceholderTab = u"sidebar.placeholder"_s;

// Runs inside the entry's observer, so the readers called here are the ones that the button
// follows.
SidebarButton::Face faceOf(const OLSidebarItemData& data, bool isSelected)
{
    SidebarButton::Face face{
        .title = data.title, .image = data.image, .badgeText = data.badgeText(), .isSelected = isSelected};
    if (face.badgeText == u"0")
        face.badgeText.clear();
    if (const auto& account = data.accountData) {
        face.title = account->name();
        // Without an indicator nobody is signed in, and the name is no person's to take initials from.
        face.account = AccountImage{.name = account->hasIndicator() ? face.title : QString(),
                                    .image = account->image(),
                                    .hasIndicator = account->hasIndicator(),
                                    .indicatorColor = account->indicatorColor()};
    }
    return face;
}

std::optional<OLSidebarItemPlaceholderCustomization> placeholderCustomizationOf(const OLSidebarItem& item)
{
    // A page opts in by also inheriting the provider; for any other page the placeholder gets
    // nullopt.
    const auto* provider = dynamic_cast<const OLSidebarItemPlaceholderCustomizationProvider*>(&item);
    return provider ? std::optional(provider->sidebarItemPlaceholderCustomization()) : std::nullopt;
}

/// A view joins the tab view only when it is first wanted, since the tab view would show one of its own accord.
void showTab(OLTabView& tabView, const QString& identifier, OLViewController* controller)
{
    if (!tabView.hasItem(identifier))
        tabView.addItem({identifier, controller ? controller->view() : nullptr});
    tabView.selectItem(identifier);
}

} // namespace

OLSidebarViewController::OLSidebarViewController(OLTabView* tabView)
    : m_tabView(tabView)
{
}

OLSidebarViewController::~OLSidebarViewController()
{
    // The observers capture `this`, and the members they use are destroyed before m_entries, so
    // they have to stop first.
    for (Entry& entry : m_entries)
        entry.following.cancel();
}

QWidget* OLSidebarViewController::loadView()
{
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins({});
    layout->setSpacing(RowGap);
    // The stretch stays behind all rows, which keeps them at the top and makes a row's layout
    // index equal to its index in m_entries.
    layout->addStretch();
    return list;
}

void OLSidebarViewController::setPlaceholderViewController(
    std::shared_ptr<OLSidebarItemPlaceholderViewController> placeholder)
{
    // showTab adds a view only when its identifier is missing, so the old placeholder's view would
    // otherwise stay in use.
    if (m_tabView)
        m_tabView->removeItem(PlaceholderTab);
    m_placeholder = std::move(placeholder);
    showSelectedItem();
}

void OLSidebarViewController::addSidebarItem(std::shared_ptr<OLSidebarItem> item)
{
    if (!item || itemWithIdentifier(item->sidebarItemData().identifier))
        return;
    // The view is loaded before the observer below first calls the readers, which may depend on
    // it.
    item->view();

    const OLSidebarItemData& data = item->sidebarItemData();
    // upper_bound puts the page behind its equals: with orders 10, 20, 20, a new 20 goes to index
    // 3 and a new 10 to index 1.
    const auto place = std::ranges::upper_bound(m_entries, data.sortOrder, {},
                                                [](const Entry& e) { return e.item->sidebarItemData().sortOrder; });

    auto* button = new SidebarButton;
    QWidget* row = ui::Column{ui::aligned(button, ui::Align::Fill)}.margins(0, 0, 0, data.accountData ? Gap::Small : 0);
    static_cast<QBoxLayout*>(view()->layout())->insertWidget(int(place - m_entries.begin()), row);
    placeInTabOrder(row);
    onClick(button, [this, identifier = data.identifier] { userDidChoose(identifier); });

    // `data` is a reference into the page, which the entry holds for as long as it is followed.
    // Reading the selected identifier here makes each button follow the selection too.
    const auto read = [this, &data] {
        return std::pair(faceOf(data, selectedIdentifier() == data.identifier), data.canShowView());
    };
    const auto apply = [this, button = QPointer(button)](const auto& state, const auto& oldState) {
        if (button)
            button->setFace(state.first);
        // Only a change of canShowView concerns the tab view. Without an old state there is no
        // change, and just the face is set.
        if (oldState && oldState->second != state.second)
            showSelectedItem();
    };
    m_entries.insert(place, {item, button, observe(this, read, apply)});
}

void OLSidebarViewController::removeSidebarItemWithIdentifier(const QString& identifier)
{
    // This pointer keeps the page alive after its entry is erased, for the calls further down.
    const auto item = itemWithIdentifier(identifier);
    if (!item)
        return;

    const auto place = std::ranges::find(m_entries, item, &Entry::item);
    place->following.cancel();
    if (place->button) {
        QWidget* row = place->button->parentWidget();
        view()->layout()->removeWidget(row);
        // deleteLater waits for the event loop, so the row is hidden at once; the delay also lets
        // a button whose click led here finish its handler.
        row->hide();
        row->deleteLater();
    }
    m_entries.erase(place);

    // The entry is already gone, so fallbackItem cannot pick this page again. For the same reason
    // select finds no previous page, and the page is told here that it was unselected.
    if (selectedIdentifier() == identifier) {
        select(fallbackItem());
        item->sidebarItemDidUnselect();
    }
    // Removed only now, after select has brought another tab to the front.
    if (m_tabView)
        m_tabView->removeItem(item->sidebarItemData().identifier);
}

QStringList OLSidebarViewController::itemIdentifiers() const
{
    QStringList identifiers;
    for (const Entry& entry : m_entries)
        identifiers.append(entry.item->sidebarItemData().identifier);
    return identifiers;
}

void OLSidebarViewController::selectSidebarItemWithIdentifier(const std::optional<QString>& identifier)
{
    const auto item = itemWithIdentifier(identifier);
    if (!item) {
        if (!selectedIdentifier())
            select(fallbackItem());
        return;
    }

    const OLSidebarItemData& data = item->sidebarItemData();
    // Saved even if the page is already selected: it may be one that the sidebar fell back on,
    // which was not saved until the user chose it.
    if (const auto receiver = delegate.lock(); receiver && data.saveSelection)
        receiver->saveSelectionWithIdentifier(data.identifier);
    if (selectedIdentifier() != data.identifier)
        select(item);
}

OLTouchBar OLSidebarViewController::makeTouchBar()
{
    OLTouchBar bar{.owner = this, .identifier = u"com.orvalink.sidebar"_s};
    for (const Entry& entry : m_entries) {
        const OLSidebarItemData& data = entry.item->sidebarItemData();
        // The closures hold the identifier, not the page, so a bar that outlives an entry does not
        // keep its page alive.
        bar.items.push_back({
            .identifier = data.identifier,
            .title = data.title,
            .image = data.image,
            .toggled = [this, identifier = data.identifier] { return selectedIdentifier() == identifier; },
            .action = [this, identifier = data.identifier] { userDidChoose(identifier); },
        });
    }
    return bar;
}

std::shared_ptr<OLSidebarItem>
OLSidebarViewController::itemWithIdentifier(const std::optional<QString>& identifier) const
{
    // An empty optional equals no identifier, so it finds nothing.
    const auto found = std::ranges::find_if(
        m_entries, [&](const Entry& e) { return e.item->sidebarItemData().identifier == identifier; });
    return found == m_entries.end() ? nullptr : found->item;
}

std::shared_ptr<OLSidebarItem> OLSidebarViewController::fallbackItem() const
{
    // Takes the first page that has no account data and can be shown, else simply the first entry,
    // for which the placeholder may then stand in. With an account, a page that cannot be shown
    // and one that can, it picks the third.
    const auto ordinary = std::ranges::find_if(m_entries, [](const Entry& entry) {
        const OLSidebarItemData& data = entry.item->sidebarItemData();
        return !data.accountData && data.canShowView();
    });
    if (ordinary != m_entries.end())
        return ordinary->item;
    return m_entries.empty() ? nullptr : m_entries.front().item;
}

void OLSidebarViewController::userDidChoose(const QString& identifier)
{
    // Worked out before selecting, because afterwards the identifier matches in either case. A new
    // selection gets its sidebarItemDidSelect from select, so the page hears of each choice once.
    const auto chosenAgain = selectedIdentifier() == identifier ? itemWithIdentifier(identifier) : nullptr;
    selectSidebarItemWithIdentifier(identifier);
    if (chosenAgain)
        chosenAgain->sidebarItemDidSelect();
}

// When both pages can be shown, the calls come in this order: the old page will hide, the new one
// did show, the old one is unselected, the delegate is told, the new one is selected. Null clears
// the selection.
void OLSidebarViewController::select(const std::shared_ptr<OLSidebarItem>& item)
{
    const auto previous = itemWithIdentifier(selectedIdentifier());
    m_selectedIdentifier.set(item ? std::optional(item->sidebarItemData().identifier) : std::nullopt);
    showSelectedItem();

    if (previous)
        previous->sidebarItemDidUnselect();
    if (const auto receiver = delegate.lock())
        receiver->sidebarViewSelectionDidChange(selectedIdentifier());
    // Last, because a page may answer with a modal dialog.
    if (item)
        item->sidebarItemDidSelect();
}

void OLSidebarViewController::showSelectedItem()
{
    if (!m_tabView)
        return;

    const auto selected = itemWithIdentifier(selectedIdentifier());
    const auto shown = selected && selected->sidebarItemData().canShowView() ? selected : nullptr;
    // The new page is recorded before any page is called, so a nested call already compares with
    // it. The weak pointer gives null if the old page has been released.
    const auto previous = std::exchange(m_shownItem, shown).lock();
    if (previous && previous != shown)
        previous->sidebarItemTabWillHide();

    if (shown) {
        showTab(*m_tabView, shown->sidebarItemData().identifier, shown.get());
        // Skipped when the same page is shown again, as after a change of placeholder.
        if (shown != previous)
            shown->sidebarItemTabDidShow();
    } else if (selected && m_placeholder) {
        // Set before the tab is shown, so that the placeholder does not appear with the previous
        // page's texts.
        m_placeholder->placeholderCustomization.set(placeholderCustomizationOf(*selected));
        showTab(*m_tabView, PlaceholderTab, m_placeholder.get());
    } else {
        showTab(*m_tabView, EmptyTab, nullptr);
    }
}

} // namespace ol

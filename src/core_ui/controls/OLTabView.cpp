/*
 * Keeps pages in a vector whose order matches the tab bar's, and shows one of them. Clicks on a
 * tab and calls from the program both end in selectItemAtIndex(), which swaps the pages and emits
 * the signal. The selection is held as a view and not as an index, so it survives the removal of
 * pages before it. The tab bar's signals are blocked while it is changed from here, or a selection
 * would be handled twice.
 */
#include "core_ui/controls/OLTabView.h"

#include "core_ui/controls/PlainText.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/theme/Roles.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ol {

OLTabView::OLTabView(QWidget* parent)
    : QWidget(parent)
    , m_tabBar(new QTabBar)
    , m_pages(new QWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(Gap::Medium);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages);

    m_tabBar->setExpanding(false);
    m_tabBar->setDocumentMode(true);
    m_tabBar->hide();
    connect(m_tabBar, &QTabBar::currentChanged, this, &OLTabView::selectItemAtIndex);
}

OLTabView::OLTabView(std::initializer_list<Item> items)
    : OLTabView(nullptr)
{
    for (const Item& item : items)
        addItem(item);
}

// Cuts the handlers for deleted pages, which would otherwise search m_items when it is already
// gone.
OLTabView::~OLTabView()
{
    // The pages are deleted after this object's members.
    for (const Item& item : m_items)
        item.view->disconnect(this);
}

void OLTabView::setShowsTabs(bool showsTabs)
{
    m_tabBar->setVisible(showsTabs);
}

void OLTabView::addItem(const Item& item)
{
    QWidget* view = item.view ? item.view : new QWidget;
    m_items.push_back({item.identifier, view, item.label});
    view->hide();
    embedSubview(m_pages, view);
    // When this signal comes, only the QObject part of the page is left, so it is looked up by its
    // address alone.
    connect(view, &QObject::destroyed, this, [this](QObject* gone) { removeItemAtIndex(indexOfView(gone)); });
    {
        // The first tab of an empty bar becomes current by itself; the selection below has to be
        // the one that is announced.
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->addTab(escapeMnemonics(item.label));
    }
    if (!m_selectedView)
        selectItemAtIndex(0);
}

void OLTabView::removeItem(const QString& identifier)
{
    if (QWidget* view = viewOfItem(identifier)) {
        // Without this, deleting the view later would look for an item that is no longer there and
        // remove at index -1.
        view->disconnect(this);
        view->hide();
        removeItemAtIndex(indexOfView(view));
    }
}

int OLTabView::count() const
{
    return static_cast<int>(m_items.size());
}

bool OLTabView::hasItem(const QString& identifier) const
{
    return indexOfItem(identifier) >= 0;
}

int OLTabView::indexOfItem(const QString& identifier) const
{
    const auto found = std::ranges::find(m_items, identifier, &Item::identifier);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

QWidget* OLTabView::viewOfItem(const QString& identifier) const
{
    const int index = indexOfItem(identifier);
    return index < 0 ? nullptr : m_items[index].view;
}

void OLTabView::selectItem(const QString& identifier)
{
    selectItemAtIndex(indexOfItem(identifier));
}

void OLTabView::selectItemAtIndex(int index)
{
    if (index < 0 || index >= count() || m_items[index].view == m_selectedView)
        return;

    // A copy, because code that runs while pages show and hide may add or remove items and so move
    // the vector's contents.
    const Item item = m_items[index];
    QWidget* previous = std::exchange(m_selectedView, item.view);
    {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(index);
        m_tabBar->setAccessibleName(item.label);
    }
    // In this order, focus that leaves the old page can go to the new one.
    item.view->show();
    // If showing the new page led to the old one being selected again, the old one has to stay
    // visible.
    if (previous && previous != m_selectedView)
        previous->hide();
    Q_EMIT didSelectItem(item.identifier);
}

// Does not wrap around: from the first item this asks for index -1, which is ignored.
void OLTabView::selectPreviousItem()
{
    selectItemAtIndex(selectedIndex() - 1);
}

void OLTabView::selectNextItem()
{
    selectItemAtIndex(selectedIndex() + 1);
}

int OLTabView::selectedIndex() const
{
    return indexOfView(m_selectedView);
}

QString OLTabView::selectedIdentifier() const
{
    return m_selectedView ? m_items[selectedIndex()].identifier : QString();
}

// Gives -1 for null, as addItem() never stores a null view.
int OLTabView::indexOfView(const QObject* view) const
{
    const auto found = std::ranges::find(m_items, view, &Item::view);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

// Needs a valid index. If the selected page goes, the one before it takes over: removing index 2
// selects 1, removing index 0 selects the new first page. After the last page, index 0 is out of
// range, so the selection stays null and nothing is emitted.
void OLTabView::removeItemAtIndex(int index)
{
    const bool wasSelected = m_items[index].view == m_selectedView;
    m_items.erase(m_items.begin() + index);
    {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->removeTab(index);
    }
    if (wasSelected) {
        m_selectedView = nullptr;
        selectItemAtIndex(qMax(0, index - 1));
    }
}

} // namespace ol

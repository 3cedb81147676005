#include "benchmarks/support/Comparison.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"

#include <QApplication>
#include <QCollator>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include <random>

namespace ol::bench {
namespace {

constexpr int GroupCount = 100;
constexpr int MembersPerGroup = 1000;
constexpr int SelectedPerGroup = 10;
constexpr QSize ViewSize(320, 640);
/// Leaves about two names in five.
const QString Keystroke = u"7"_s;

using Names = QList<QStringList>;

Names namesOf(int groups)
{
    const QStringList stems{u"Workstation"_s, u"server"_s, u"Laptop"_s, u"kiosk"_s, u"Till"_s};
    std::mt19937 random(1);
    Names names(groups);
    for (QStringList& members : names) {
        for (int i = 0; i < MembersPerGroup; ++i)
            members.append(u"%1 %2"_s.arg(stems[i % stems.size()]).arg(random() % 100'000));
    }
    return names;
}

struct BareModel : QAbstractItemModel {
    explicit BareModel(Names unsorted)
        : names(std::move(unsorted))
    {
        QCollator collator{QLocale(QLocale::English)};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (QStringList& members : names)
            std::sort(members.begin(), members.end(), std::cref(collator));
    }

    // The identifier of a member is its group's row plus one.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        return createIndex(row, column, quintptr(parent.row() + 1));
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        return child.internalId() ? createIndex(int(child.internalId()) - 1, 0, quintptr(0)) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return int(!parent.isValid() ? names.size() : parent.internalId() ? 0 : names[parent.row()].size());
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return index.internalId() ? names[int(index.internalId()) - 1][index.row()] : u"Group"_s;
    }

    Names names;
};

struct BareTree : QTreeView {
    explicit BareTree(QAbstractItemModel* shown)
    {
        setModel(shown);
        setHeaderHidden(true);
        setUniformRowHeights(true);
        setSelectionMode(ExtendedSelection);
        for (int row = 0; row < shown->rowCount(); ++row)
            expand(shown->index(row, 0));
        resize(ViewSize);
        show();
        QApplication::processEvents();
    }
};

struct Tree : OLPLTreeViewModel {
    using Item = std::shared_ptr<OLPLItemViewModel>;

    explicit Tree(const Names& names)
    {
        allowsMultipleSelection = true;
        treeRoot.set(newItem(OLPLItemType::Group, {}));
        for (const QStringList& memberNames : names) {
            const Item group = newItem(OLPLItemType::Group, u"Group %1"_s.arg(members.size()));
            QList<Item>& all = members.emplace_back();
            for (const QString& name : memberNames)
                all.append(newItem(OLPLItemType::Computer, name));
            group->visibleChildren.set(all);
            treeRoot()->visibleChildren.append(group);
        }
    }

    Item newItem(OLPLItemType type, const QString& name)
    {
        const auto item = std::make_shared<OLPLItemViewModel>();
        item->selectionIdentifer = QString::number(items.size());
        item->itemIsLeaf = type != OLPLItemType::Group;
        item->isExpanded.set(true);
        item->itemType.set(type);
        item->displayName.set(name);
        item->outlineValue.set({.displayString = name});
        item->itemIconType.set(OLPLItemIconType::Online);
        item->isOnline.set(true);
        return items[item->selectionIdentifer] = item;
    }

    void filterWithString(const QString& text) override
    {
        for (int group = 0; group < members.size(); ++group) {
            QList<Item> matches;
            std::ranges::copy_if(std::as_const(members)[group], std::back_inserter(matches), [&](const Item& item) {
                return item->displayName().contains(text, Qt::CaseInsensitive);
            });
            treeRoot()->visibleChildren.at(group)->visibleChildren.set(matches);
        }
        didFilterCallback();
    }

    OLPLItems itemsWithSelectionIdentifiers(const QSet<OLPLItemIdentifier>& identifiers) override
    {
        OLPLItems found;
        for (const OLPLItemIdentifier& identifier : identifiers)
            found.push_back(items.value(identifier));
        return found;
    }

    Item itemWithIdentifier(const OLPLItemIdentifier& identifier) override { return items.value(identifier); }

    QList<QList<Item>> members;
    QHash<OLPLItemIdentifier, Item> items;
};

struct OurTree {
    explicit OurTree(const std::shared_ptr<Tree>& tree)
    {
        controller->dataSource.set(tree);
        controller->view()->resize(ViewSize);
        controller->view()->show();
        QApplication::processEvents();
    }

    ~OurTree()
    {
        controller.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<OLPartnerListOutlineViewController> controller =
        make<OLPartnerListOutlineViewController>(nullptr, nullptr, nullptr, true);
};

void ourShow(benchmark::State& state)
{
    const auto tree = std::make_shared<Tree>(namesOf(GroupCount));
    for ([[maybe_unused]] auto iteration : state)
        const OurTree shown(tree);
}

void bareShow(benchmark::State& state)
{
    const Names names = namesOf(GroupCount);
    for ([[maybe_unused]] auto iteration : state) {
        BareModel model(names);
        const BareTree shown(&model);
    }
}

void scrollByPages(benchmark::State& state, QTreeView& view)
{
    QScrollBar* bar = view.verticalScrollBar();
    for ([[maybe_unused]] auto iteration : state) {
        bar->setValue((bar->value() + bar->pageStep() + 1) % bar->maximum());
        QApplication::processEvents();
    }
}

void ourScroll(benchmark::State& state)
{
    const OurTree shown(std::make_shared<Tree>(namesOf(GroupCount)));
    scrollByPages(state, *shown.controller->outlineView());
}

void bareScroll(benchmark::State& state)
{
    BareModel model(namesOf(GroupCount));
    BareTree shown(&model);
    scrollByPages(state, shown);
}

void typeWithRowsSelected(benchmark::State& state, QTreeView& view, const std::function<void(const QString&)>& search)
{
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        view.clearSelection();
        search({});
        QItemSelection selection;
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < GroupCount; ++row) {
            const QModelIndex group = model.index(row, 0);
            selection.select(model.index(0, 0, group), model.index(SelectedPerGroup - 1, 0, group));
        }
        view.selectionModel()->select(selection, QItemSelectionModel::Select);
        QApplication::processEvents();
        state.ResumeTiming();

        search(Keystroke);
        QApplication::processEvents();
    }
}

void ourSearch(benchmark::State& state)
{
    const OurTree shown(std::make_shared<Tree>(namesOf(GroupCount)));
    typeWithRowsSelected(state, *shown.controller->outlineView(),
                         [&](const QString& text) { shown.controller->searchText.set(text); });
}

void bareSearch(benchmark::State& state)
{
    BareModel model(namesOf(GroupCount));
    QSortFilterProxyModel filter;
    filter.setRecursiveFilteringEnabled(true);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter.setSourceModel(&model);
    BareTree shown(&filter);
    typeWithRowsSelected(state, shown, [&](const QString& text) { filter.setFilterFixedString(text); });
}

template <int Groups>
void presence(benchmark::State& state)
{
    const OurTree shown(std::make_shared<Tree>(namesOf(Groups)));
    const auto item = shown.controller->itemAtRow(5);
    for ([[maybe_unused]] auto iteration : state) {
        item->isOnline.set(!item->isOnline());
        item->itemIconType.set(item->isOnline() ? OLPLItemIconType::Online : OLPLItemIconType::Offline);
        QApplication::processEvents();
    }
}

const Comparison show("outline/show-100k", ourShow, bareShow);
const Comparison scroll("outline/scroll", ourScroll, bareScroll);
const Comparison search("outline/search", ourSearch, bareSearch);
const Comparison goingOffline("outline/presence", presence<GroupCount>, presence<1>);

} // namespace
} // namespace ol::bench

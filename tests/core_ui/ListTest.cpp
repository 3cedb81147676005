/*
 * Exercises a list model together with the table view that shows it, over an observable list of
 * names. Changes to the names flow through filter, grouping and sorting into the arranged rows,
 * while edits made in the view travel back into the names. The tests click, type and change the
 * list in between, then check that selection, clicked rows and open editors stay with their items
 * and not with row numbers. One test compares many random changes with a plain sort of the same
 * names.
 */
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <random>

namespace ol::test {
namespace {

class ListTest : public UiTest {
protected:
    ListTest()
    {
        m_model.bindContent(m_names);
        m_view.setListModel(&m_model);
        m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_view.resize(300, 300);
    }

    QPoint centerOf(int row) const { return m_view.visualRect(m_model.index(row, 0)).center(); }

    // The order of these members matters: the view is destroyed first, then the model it shows,
    // and last the names that the model is bound to.
    ObservableList<QString> m_names{{u"PC 10"_s, u"Recent"_s, u"pc 2"_s, u"Attic"_s}};
    ListModel<QString> m_model{{{
        .title = u"Name"_s,
        .text = std::identity(),
        .compare = compareBy(std::identity()),
        .edit = [this](const QString& old,
                       const QString& typed) { m_names.replace(m_names.get().indexOf(old), typed); },
    }}};
    OLTableView m_view{u"Computers"_s};
};

TEST_F(ListTest, HeaderSortsNaturallyWhileGroupAndSelectionStay)
{
    // False sorts before true, so "Recent" forms the first group. Row 2 is then "pc 2", and
    // neither sort direction moves the group.
    m_model.setGrouping(compareBy([](const QString& name) { return name != u"Recent"; }));
    m_view.show();
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, centerOf(2));

    QTest::mouseClick(m_view.horizontalHeader()->viewport(), Qt::LeftButton);
    EXPECT_EQ(m_model.arrangedItems(), (QStringList{u"Recent"_s, u"Attic"_s, u"pc 2"_s, u"PC 10"_s}));
    QTest::mouseClick(m_view.horizontalHeader()->viewport(), Qt::LeftButton);
    EXPECT_EQ(m_model.arrangedItems(), (QStringList{u"Recent"_s, u"PC 10"_s, u"pc 2"_s, u"Attic"_s}));
    EXPECT_EQ(m_model.selectedItems(), QStringList{u"pc 2"_s});
    // The source index counts in the unsorted names, where "pc 2" is at 2.
    EXPECT_EQ(m_model.selectedSourceIndexes(), std::vector{2});
}

TEST_F(ListTest, RandomChangesAgreeWithSortingFromScratch)
{
    // A fixed seed lets a failing step be repeated.
    std::mt19937 random(7);
    const auto below = [&](qsizetype limit) { return int(random() % size_t(limit)); };
    const auto isShown = [](const QString& name) { return !name.endsWith(u'7'); };
    m_model.setFilter(isShown);
    m_model.sort(0);
    QStringList observed;
    observe(
        &m_view, [this] { return m_model.selectedItems(); }, [&](const QStringList& items) { observed = items; });

    for (int step = 0; step < 400; ++step) {
        QStringList selected = m_model.selectedItems();
        QStringList names = m_names.get();
        const int index = below(names.size() + 1);
        switch (below(5)) {
        case 0:
            // The index may equal the size, so the count is cut to what is left, down to zero.
            m_names.remove(index, std::min<qsizetype>(below(4), names.size() - index));
            break;
        case 1:
            std::ranges::shuffle(names, random);
            m_names.set(names);
            break;
        case 2:
            // The random rows may be equal or lie past the end, so the model's own answer becomes
            // the expected selection.
            m_model.selectRows(below(4) == 0 ? m_model.rowsWhere(isShown) : std::vector{below(20), below(20)});
            selected = m_model.selectedItems();
            break;
        default:
            // The step number keeps names unique, which comparing selections by name relies on.
            // Names from steps ending in 7 are hidden by the filter.
            m_names.insert(index, {u"%1 a%2"_s.arg(below(99)).arg(step), u"%1 b%2"_s.arg(below(99)).arg(step)});
        }

        QStringList expected = m_names.get();
        expected.removeIf(std::not_fn(isShown));
        std::ranges::sort(expected, naturalLess);
        // An item leaves the selection only by leaving the shown rows; shuffling must not cost it
        // its place there.
        selected.removeIf([&](const QString& name) { return !expected.contains(name); });
        ASSERT_EQ(m_model.arrangedItems(), expected) << step;
        ASSERT_EQ(m_view.verticalHeader()->count(), expected.size()) << step;
        ASSERT_EQ(m_model.selectedItems(), selected) << step;
        ASSERT_EQ(observed, selected) << step;
    }
}

TEST_F(ListTest, RightClickLeavesTheSelectionAndFollowsItsItem)
{
    m_model.sort(0);
    m_view.setContextMenu(
        makeMenu(nullptr, {{.title = u"Open"_s, .hidden = [this] { return m_view.clickedRow() < 0; }}}));
    m_view.show();
    m_model.selectRows({0, 1});

    // This point lies below the last row, so the only item is hidden and no menu opens.
    EXPECT_EQ(rightClick(m_view.viewport(), {20, 250}), nullptr);
    rightClick(m_view.viewport(), centerOf(1))->close();
    EXPECT_EQ(m_view.clickedRows(), (std::vector{0, 1}));

    rightClick(m_view.viewport(), centerOf(3))->close();
    // "Basement" sorts second and pushes "Recent" from row 3 to row 4; the clicked row has to move
    // along.
    m_names.append(u"Basement"_s);
    EXPECT_EQ(m_model.itemsAt(m_view.clickedRows()), QStringList{u"Recent"_s});
    EXPECT_EQ(m_model.selectedItems(), (QStringList{u"Attic"_s, u"pc 2"_s}));
    m_names.removeOne(u"Recent"_s);
    EXPECT_EQ(m_view.clickedRow(), -1);
}

TEST_F(ListTest, DoubleActionNeedsARow)
{
    std::vector<int> rows;
    m_view.doubleAction = [&](int row) { rows.push_back(row); };
    // Otherwise the double click could open an editor instead of only running the action.
    m_view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view.show();

    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, {}, {20, 250});
    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, {}, centerOf(2));
    QTest::keyClick(&m_view, Qt::Key_Return);
    EXPECT_EQ(rows, (std::vector{2, 2}));
}

TEST_F(ListTest, AnEditReachesItsItemThoughRowsMoveMeanwhile)
{
    m_model.sort(0);
    m_view.show();
    m_view.editCell(0);
    m_view.findChild<QLineEdit*>()->setText(u"Zoo"_s);
    // "Annex" takes row 0 while "Attic" is being edited there. An edit that was stored by row
    // would rename "Annex".
    m_names.append(u"Annex"_s);

    m_view.endEditing();
    EXPECT_EQ(m_model.arrangedItems(), (QStringList{u"Annex"_s, u"pc 2"_s, u"PC 10"_s, u"Recent"_s, u"Zoo"_s}));
    EXPECT_EQ(m_model.selectedItem(), u"Zoo"_s);
}

TEST_F(ListTest, FollowsItemsThatChangeThemselves)
{
    using Name = std::shared_ptr<Observable<QString>>;
    const auto nameOf = [](const Name& name) { return name->get(); };
    const Name first = std::make_shared<Observable<QString>>(u"A"_s);
    const Name second = std::make_shared<Observable<QString>>(u"B"_s);
    ListModel<Name> model({{.text = nameOf}});
    model.setOrder({compareBy(nameOf)});
    model.followItems();
    model.setItems({first, second});
    model.selectRows({0});

    // Now "C" sorts after "B", so the selected item moves from row 0 to row 1 without a change to
    // the list itself.
    first->set(u"C"_s);
    model.setItems({second, first});
    EXPECT_EQ(model.selectedRows(), std::vector{1});
    second->set(u"D"_s);
    EXPECT_EQ(model.arrangedItems(), (QList{first, second}));
}

} // namespace
} // namespace ol::test

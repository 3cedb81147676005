#include "core_ui/lists/ListModelBase.h"
#include "core_ui/lists/OLTableView.h"
#include "main_window_pages/remote_access/RemoteAccessTexts.h"
#include "sample_host/main_window_pages/remote_access/SampleRemoteAccess.h"
#include "tests/main_window_pages/ConnectionPageTest.h"
#include "tests/support/Menus.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>

namespace ol::test {

using namespace L10nGlobal;

namespace {

class RemoteAccessPageTest : public ConnectionPageTest {
protected:
    RemoteAccessPageTest()
        : ConnectionPageTest(OLMainWindowTabIdentifierRemoteAccess)
    {
    }

    QString rows() const
    {
        QStringList names;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            names << table->model()->index(row, 0).data().toString();
        return names.join(u", "_s);
    }

    QPoint centerOf(int row) const { return {60, table->rowHeight(0) * row + 14}; }

    void pickFromPartnerList(const QString& name)
    {
        auto* tree = find<QTreeView>(window->attachedSheet());
        const QAbstractItemModel* model = tree->model();
        tree->expandAll();
        const auto found = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree->scrollTo(found.first());
        clickAt(tree->viewport(), tree->visualRect(found.first()).center());
    }

    OLTableView* const table = find<OLTableView>(window);
};

TEST_F(RemoteAccessPageTest, ListsComputersInNaturalOrderAtThreeToSixRows)
{
    EXPECT_EQ(rows(), u"Build server, Reception PC, Workstation 2, Workstation 10"_s);

    const auto firstIcon = [&] { return table->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().name(); };
    EXPECT_EQ(firstIcon(), u"items/computers/online"_s);
    pages->account->entryNamed(u"Build server"_s)->presence.set(OLPLItemIndicatorType::Offline);
    EXPECT_EQ(firstIcon(), u"items/computers/offline"_s);

    auto& endpoints = pages->remoteAccess->endpoints;
    const auto one = endpoints.at(0);
    for (const auto& [count, height] : {std::pair{0, 86}, {3, 86}, {4, 114}, {10, 170}}) {
        endpoints.set(QList<std::shared_ptr<OLRemoteAccessItemViewModel>>(count, one));
        EXPECT_EQ(table->height(), height) << count;
        settle();
        EXPECT_EQ(table->verticalScrollBar()->isVisible(), count > 6) << count;
    }
}

TEST_F(RemoteAccessPageTest, ConnectsToTheSelectedOrClickedRowOfTheSortedList)
{
    EXPECT_FALSE(findButton(window, IDS_CONNECT)->isEnabled());
    clickAt(table->viewport(), centerOf(1));
    click(window, IDS_FTRANS);
    click(window, IDS_CONNECT);
    EXPECT_EQ(takeSessions(), u"files 604118352"_s);

    doubleClickAt(table->viewport(), centerOf(0));
    EXPECT_EQ(takeSessions(), u"control 915330845"_s);

    ASSERT_TRUE(rightClick(table->viewport(), centerOf(2)));
    chooseOpenMenuItem({IDS_FTRANS});
    EXPECT_EQ(takeSessions(), u"files 731204668"_s);

    doubleClickAt(table->viewport(), centerOf(3));
    EXPECT_EQ(shownBox().title, u"Workstation 10 is offline"_s);
    shownBox().pressDefault();

    pages->remoteAccess->endpoints.remove(0, 3);
    doubleClickAt(table->viewport(), centerOf(2));
    EXPECT_FALSE(rightClick(table->viewport(), centerOf(2)));
    EXPECT_EQ(takeSessions(), u""_s);
}

TEST_F(RemoteAccessPageTest, AddsAComputerOfThePartnerListAndReportsARefusal)
{
    click(window, IDS_REMOTEACCESS_ADD_COMPUTER);
    const OLWindow* sheet = window->attachedSheet();
    const QAbstractButton* add = findButton(sheet, IDS_ADD);
    click(sheet, IDS_REMOTEACCESS_NEW_COMPUTER);
    EXPECT_TRUE(add->isEnabled());
    click(sheet, IDS_REMOTEACCESS_FROM_PARTNER_LIST);
    EXPECT_FALSE(add->isEnabled());
    pickFromPartnerList(u"Backup"_s);
    click(sheet, IDS_CANCEL);
    EXPECT_FALSE(rows().contains(u"Backup"_s));

    for (int attempt = 0; attempt < 2; ++attempt) {
        click(window, IDS_REMOTEACCESS_ADD_COMPUTER);
        pickFromPartnerList(u"Backup"_s);
        click(window->attachedSheet(), IDS_ADD);
        EXPECT_EQ(rows().count(u"Backup"_s), 1);
    }
    EXPECT_EQ(shownBox().title, u"Backup is in the list already"_s);
}

TEST_F(RemoteAccessPageTest, ANewComputerCanBeCorrectedAfterAnError)
{
    click(window, IDS_REMOTEACCESS_ADD_COMPUTER);
    const OLWindow* sheet = window->attachedSheet();
    click(sheet, IDS_REMOTEACCESS_NEW_COMPUTER);
    click(sheet, IDS_ADD);
    EXPECT_EQ(shownBox().sheetParent, sheet);
    shownBox().pressDefault();

    typeInto(findField(sheet, IDS_YOUR_ID), u"377420815"_s);
    typeInto(findField(sheet, IDS_NAME), u"Attic"_s);
    click(sheet, IDS_ADD);
    EXPECT_FALSE(window->attachedSheet());
    EXPECT_TRUE(rows().startsWith(u"Attic"_s));
}

} // namespace

} // namespace ol::test

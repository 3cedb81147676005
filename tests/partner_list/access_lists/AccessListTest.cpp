#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/lists/OLTableView.h"
#include "foundation/CommonTexts.h"
#include "partner_list/access_lists/AccessListTexts.h"
#include "sample_host/partner_list/access_lists/SampleAccessLists.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QTreeView>

using namespace testing;

namespace ol::test {
namespace {

using namespace L10nGlobal;
using Type = OLBlackWhiteListEntryType;

class AccessListTest : public UiTest {
protected:
    void open()
    {
        const auto dialog =
            OLBlackWhiteListWindowControllerFactory(sample::accessListDependencies(stored)).newWindowController();
        stage.show(dialog);
        window = dialog->window();
    }

    OLWindow* sheet() const { return window->attachedSheet(); }

    void addByHand(const QString& text)
    {
        click(window, IDS_ADD);
        click(sheet(), IDS_BLACKLIST_ADD_MANUALLY);
        typeInto(findField(sheet(), IDS_BLACK_WHITE_LIST_ENTRY_NAME), text);
        click(sheet(), IDS_ADD);
    }

    void haveContacts(int count)
    {
        stored->account = std::make_shared<sample::SampleAccount>();
        for (int number = 1; number <= count; ++number)
            stored->account->add(sample::AccountEntry::Kind::Contact, u"Contact %1"_s.arg(number));
    }

    void pickAll()
    {
        auto* tree = find<QTreeView>(sheet());
        tree->expandAll();
        focus(tree);
        pressKey(tree, Qt::Key_A, Qt::ControlModifier);
    }

    const std::shared_ptr<sample::AccessLists> stored =
        std::make_shared<sample::AccessLists>(sample::AccessLists{.blackList = {}});
    OLWindow* window = nullptr;
};

TEST_F(AccessListTest, TypedEntriesAreClassifiedAndAddedOnceByTheirLiteralName)
{
    open();
    for (const char* text : {"ann@example.com", "ANN@example.com", "*@example.com", " 123 456 789", "123456789", "  "})
        addByHand(QString::fromLatin1(text));
    const NextBox refusal;
    addByHand(u"nonsense"_s);
    EXPECT_EQ(refusal.message, QString(IDS_BLACKLIST_OLID_NO_OLID));
    EXPECT_FALSE(sheet());

    click(window, IDS_BLACK_WHITE_LIST_APPLY_TO_MEETINGS);
    EXPECT_THAT(stored->blackList, IsEmpty());
    EXPECT_FALSE(stored->isAppliedToMeetings);
    click(window, IDS_OK);
    EXPECT_THAT(stored->blackList, ElementsAre(FieldsAre(Type::Partner, 0, u"ann@example.com"_s),
                                               FieldsAre(Type::Partner, 0, u"*@example.com"_s),
                                               FieldsAre(Type::OrvalinkID, 0, u"123456789"_s)));
    EXPECT_TRUE(stored->isAppliedToMeetings);
}

TEST_F(AccessListTest, AnEmptyWhiteListCannotBePutInForce)
{
    open();
    click(window, IDS_BLACK_WHITE_LIST_USE_WHITELIST);
    const NextBox warning;
    click(window, IDS_OK);
    EXPECT_EQ(warning.message, QString(IDS_WHITELIST_WARNING_TEXT));
    EXPECT_TRUE(stored->isBlackListUsed);

    click(window, IDS_ADD);
    click(sheet(), u"Allow everyone at Fernwood Labs"_s);
    click(sheet(), IDS_ADD);
    click(window, IDS_OK);
    EXPECT_FALSE(stored->isBlackListUsed);
    EXPECT_THAT(stored->whiteList, ElementsAre(FieldsAre(Type::Company, Ne(0u), u"Fernwood Labs"_s)));
}

TEST_F(AccessListTest, RemovesTheRowThatIsShownAndNothingOnCancel)
{
    stored->blackList = {{Type::Partner, 2, u"Zoe"_s}, {Type::Partner, 1, u"Ann"_s}};
    for (const auto& [button, remaining] : {std::pair(u"Cancel"_s, 2), {u"OK"_s, 1}}) {
        open();
        clickAt(find<OLTableView>(window)->viewport(), {20, 10});
        click(window, IDS_REMOVE);
        click(window, button);
        ASSERT_EQ(stored->blackList.size(), remaining);
        EXPECT_EQ(stored->blackList.first().name, u"Zoe");
    }
}

TEST_F(AccessListTest, ThePickerTakesUpTo25AndGovernsOKOnlyOnItsOwnRow)
{
    haveContacts(27);
    open();
    click(window, IDS_ADD);
    EXPECT_FALSE(shows(sheet(), u"company"_s) || shows(sheet(), u"Fernwood"_s));
    EXPECT_FALSE(findButton(sheet(), IDS_ADD)->isEnabled());

    pickAll();
    click(sheet(), IDS_ADD);
    EXPECT_EQ(shownBox().message, IDS_SELECTION_LIMIT_EXCEEDED_TEXT_P1(2));
    shownBox().pressDefault();

    auto* tree = find<QTreeView>(sheet());
    click(sheet(), IDS_BLACKLIST_ADD_MANUALLY);
    tree->clearSelection();
    EXPECT_TRUE(findButton(sheet(), IDS_ADD)->isEnabled());
    click(sheet(), IDS_CANCEL);

    haveContacts(25);
    click(window, IDS_ADD);
    pickAll();
    click(sheet(), IDS_ADD);
    click(window, IDS_OK);
    EXPECT_THAT(stored->blackList, AllOf(SizeIs(25), Each(FieldsAre(Type::Partner, Ne(0u), _))));
}

TEST_F(AccessListTest, SignedOutItAsksToSignInAndGoesOnEitherWay)
{
    stored->isSignedIn = false;
    stored->isBlackListUsed = false;
    open();
    click(window, IDS_ADD);
    EXPECT_TRUE(shows(sheet(), IDS_BLACK_WHITE_LIST_LOGIN_INFOTEXT_WHITELIST));
    pressKey(sheet(), Qt::Key_Escape);

    EXPECT_TRUE(findButton(sheet(), IDS_WHITELIST_ADD_MANUALLY)->isChecked());
    EXPECT_FALSE(findButton(sheet(), IDS_BLACKLIST_ADD_OWN_COMPANY_DISABLED)->isEnabled());
    click(sheet(), IDS_CANCEL);

    click(window, IDS_ADD);
    typeInto(findField(sheet(), IDS_EMAIL), u"mara@example.com"_s);
    typeInto(findField(sheet(), IDS_PASSWORD), u"correct horse"_s);
    pressKey(sheet(), Qt::Key_Return);
    EXPECT_TRUE(tryFind<QTreeView>(sheet()));
    click(sheet(), IDS_CANCEL);

    EXPECT_TRUE(stored->isSignedInForNow);
    pressKey(window, Qt::Key_Escape);
    EXPECT_FALSE(stored->isSignedInForNow);
}

TEST_F(AccessListTest, EnforcedSettingsCannotBeChanged)
{
    stored->isEnforced = true;
    open();
    for (const QString control : {IDS_BLACK_WHITE_LIST_USE_WHITELIST, IDS_ADD, IDS_BLACK_WHITE_LIST_APPLY_TO_MEETINGS})
        EXPECT_FALSE(findButton(window, control)->isEnabled());
}

} // namespace
} // namespace ol::test

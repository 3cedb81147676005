#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/lists/OLTableView.h"
#include "dialogs/network_settings/NetworkSettingsTexts.h"
#include "dialogs/network_settings/OLProxySettingsWindowController.h"
#include "dialogs/network_settings/OLWakeOnLanSettingsWindowController.h"
#include "sample_host/dialogs/network_settings/SampleNetworkSettings.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

using namespace testing;

namespace ol::test {
namespace {

class ProxySettingsTest : public UiTest {
protected:
    OLWindow* open()
    {
        const auto dialog =
            OLProxySettingsWindowControllerFactory(sample::proxySettingsViewModelFactory(stored)).newWindowController();
        stage.show(dialog);
        return dialog->window();
    }

    const std::shared_ptr<sample::ProxySettings> stored = std::make_shared<sample::ProxySettings>();
};

TEST_F(ProxySettingsTest, ACustomProxyNeedsAnAddressAndAPort)
{
    OLWindow* window = open();
    QLineEdit* address = findField(window, u"Address"_s);
    QLineEdit* port = findField(window, u"Port"_s);
    EXPECT_FALSE(address->isEnabled());
    EXPECT_EQ(port->text(), u"");

    click(window, u"Use this proxy"_s);
    click(window, u"OK"_s);
    EXPECT_EQ(window->focusWidget(), address);
    typeInto(address, u"proxy.example.com"_s);
    click(window, u"OK"_s);
    EXPECT_EQ(window->focusWidget(), port);
    EXPECT_EQ(stored->mode, OLProxyMode::System);

    typeInto(findField(window, u"User name"_s), u"mara"_s);
    typeInto(findField(window, u"Password"_s), u"secret"_s);
    typeInto(port, u"31x28"_s);
    pressKey(window, Qt::Key_Return);
    EXPECT_TRUE(window->isClosed());
    EXPECT_THAT(*stored, FieldsAre(OLProxyMode::Custom, u"proxy.example.com"_s, 3128, u"mara"_s, u"secret"_s));
}

TEST_F(ProxySettingsTest, OtherModesNeedNothingAndCancelAppliesNothing)
{
    for (const auto& [button, mode] : {std::pair(u"Cancel"_s, OLProxyMode::System), {u"OK"_s, OLProxyMode::None}}) {
        OLWindow* window = open();
        click(window, u"Connect directly"_s);
        click(window, button);
        EXPECT_TRUE(window->isClosed());
        EXPECT_EQ(stored->mode, mode);
    }
}

class WakeOnLanSettingsTest : public UiTest {
protected:
    std::shared_ptr<OLWindowController> newDialog()
    {
        viewModel = sample::wakeOnLanSettingsViewModelFactory(stored).newWakeOnLanSettingsViewModel();
        return OLWakeOnLanSettingsWindowControllerFactory({[this] { return viewModel; }}, sample::messageBoxFactory())
            .newWindowController();
    }

    void openWithMode(const QString& mode)
    {
        const auto dialog = newDialog();
        stage.show(dialog);
        window = dialog->window();
        focus(findButton(window, mode));
        click(window, mode);
    }

    const std::shared_ptr<sample::WakeOnLanSettings> stored = std::make_shared<sample::WakeOnLanSettings>();
    std::shared_ptr<OLWakeOnLanSettingsViewModel> viewModel;
    OLWindow* window = nullptr;
};

TEST_F(WakeOnLanSettingsTest, APortOutOfRangeIsRefusedAndKept)
{
    stored->systemAllowsWaking = true;
    openWithMode(L10nGlobal::IDS_WOL_MODE_PUBLIC_ADDRESS);
    QLineEdit* port = findField(window, u"Port"_s);
    EXPECT_EQ(port->text(), u"");
    typeInto(findField(window, u"Address"_s), u"office.example.com"_s);
    typeInto(port, u"70000"_s);

    const NextBox refusal;
    click(window, u"OK"_s);
    EXPECT_EQ(refusal.message, QString(L10nGlobal::IDS_WAKE_ON_LAN_INCORRECT_DATA_TEXT));
    EXPECT_EQ(refusal.sheetParent, window);
    EXPECT_EQ(port->text(), u"70000");
    EXPECT_EQ(stored->mode, OLWolType::None);

    typeInto(port, u"9"_s);
    click(window, u"OK"_s);
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(stored->port, 9);
}

TEST_F(WakeOnLanSettingsTest, TheSystemSettingIsForcedOnlyWithConsent)
{
    const struct {
        bool isAdministrator;
        QString answer;
        bool applies;
        bool forces;
    } cases[] = {{false, "OK", true, false}, {true, "Cancel", false, false}, {true, "Continue", true, true}};

    for (const auto& [isAdministrator, answer, applies, forces] : cases) {
        *stored = {.isAdministrator = isAdministrator};
        openWithMode(L10nGlobal::IDS_WOL_MODE_NEIGHBORS);
        const NextBox box(answer);
        click(window, u"OK"_s);
        EXPECT_EQ(window->isClosed(), applies);
        EXPECT_EQ(stored->mode == OLWolType::Neighbors, applies);
        EXPECT_EQ(stored->systemAllowsWaking, forces);
    }
}

TEST_F(WakeOnLanSettingsTest, ANewNeighborIsEditedAtOnceAndNeverAddedTwice)
{
    stored->systemAllowsWaking = true;
    openWithMode(L10nGlobal::IDS_WOL_MODE_NEIGHBORS);
    auto* table = find<OLTableView>(window);
    clickAt(table->viewport(), {20, 10});
    click(window, u"Remove"_s);

    for (int press = 0; press < 2; ++press) {
        click(window, u"Add"_s);
        EXPECT_TRUE(table->isEditing());
        EXPECT_EQ(viewModel->wakeOnLanNeighbors().size(), 2);
    }
    typeInto(findField(table), u"111 222 333"_s);
    click(window, u"Add"_s);
    typeInto(findField(table), u"444555666"_s);
    click(window, u"OK"_s);
    EXPECT_THAT(stored->neighbors, ElementsAre(WOLData{"265880413"}, WOLData{"111222333"}, WOLData{"444555666"}));
}

TEST_F(WakeOnLanSettingsTest, EscapeDiscardsEvenWhatIsStillBeingTyped)
{
    newDialog().reset(); // Harmless although its window never loaded.

    openWithMode(L10nGlobal::IDS_WOL_MODE_PUBLIC_ADDRESS);
    click(window, L10nGlobal::IDS_WOL_HELP);
    EXPECT_THAT(desktop->openedURLs, ElementsAre(QUrl(u"https://www.example.com/help/wake-on-lan"_s)));

    typeInto(findField(window, u"Port"_s), u"7"_s);
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(viewModel->wakeOnLanMode(), OLWolType::None);
    EXPECT_EQ(viewModel->wakeOnLanPort(), 0);
}

} // namespace
} // namespace ol::test

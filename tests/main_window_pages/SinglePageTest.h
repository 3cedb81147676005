#pragma once

#include "core_ui/sidebar/OLSidebarItem.h"
#include "core_ui/sidebar/OLSidebarViewController.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

namespace ol::test {

class MockLoginMediator : public OLLoginMediator {
public:
    MOCK_METHOD(void, logInWithReason, (const std::optional<QString>&, OLWindow*, Callback<void(bool)>), (override));
    MOCK_METHOD(void, createAccount, (), (override));
};

/// Tests one page, made by a factory of the test's own, in a real sidebar.
class SinglePageTest : public UiTest {
protected:
    /// Adds the factory's page to the sidebar, which alone holds it.
    void add(OLMainWindowSidebarItemViewControllerFactory&& factory)
    {
        const auto controller = make<sample::SamplePagesWindow>(pages, services, SidebarItemFactories());
        stage.show(controller);
        window = controller->window();
        sidebar = controller->sidebar().get();

        const auto item = factory.newSidebarItemViewController();
        page = item;
        sidebar->addSidebarItem(item);
        settle();
    }

    void show(OLMainWindowSidebarItemViewControllerFactory&& factory)
    {
        add(std::move(factory));
        select();
    }

    void select()
    {
        sidebar->selectSidebarItemWithIdentifier(entry().identifier);
        settle();
    }

    void removePage()
    {
        sidebar->removeSidebarItemWithIdentifier(QString(entry().identifier));
        settle();
        EXPECT_TRUE(page.expired());
    }

    const OLSidebarItemData& entry() const { return page.lock()->sidebarItemData(); }

    const std::shared_ptr<sample::SamplePages> pages = make<sample::SamplePages>();
    const sample::PageServices services;
    OLWindow* window = nullptr;
    OLSidebarViewController* sidebar = nullptr;
    std::weak_ptr<OLSidebarItem> page;
};

} // namespace ol::test

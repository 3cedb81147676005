#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/menus/MainMenu.h"
#include "core_ui/windows/Application.h"
#include "shell/editions/OLUIMainKeeper.h"
#include "shell/editions/OLUIMainModule.h"
#include "shell/editions/OLUIMainPrime.h"
#include "shell/main_menus/OLMainMenuViewController.h"
#include "tests/support/UiTest.h"
#include "ui_base/OLWindowControllerFactory.h"

namespace ol::test {
namespace {

/// What the parts of a main user interface went through, in order, and the window that they were given.
struct Journal {
    QStringList entries;
    std::weak_ptr<OLWindowController> window;

    void note(const QString& entry)
    {
        const auto shownWindow = window.lock();
        const bool shown = shownWindow && shownWindow->isWindowVisible();
        entries.append(shown ? entry + u" (window shown)"_s : entry);
    }
};

class ProbeWindowController final : public OLWindowController {
public:
    explicit ProbeWindowController(std::shared_ptr<Journal> journal)
        : m_journal(std::move(journal))
    {
    }

private:
    /// As the editions' main windows do, through their hosts.
    void windowWillClose() override
    {
        m_journal->entries.append(u"window closes"_s);
        Application::terminate();
    }

    const std::shared_ptr<Journal> m_journal;
};

struct ProbeWindowFactory final : OLWindowControllerFactory {
    explicit ProbeWindowFactory(std::shared_ptr<Journal> journal)
        : journal(std::move(journal))
    {
    }

    std::shared_ptr<OLWindowController> newWindowController() override
    {
        journal->note(u"window"_s);
        auto controller = make<ProbeWindowController>(journal);
        journal->window = controller;
        return controller;
    }

    const std::shared_ptr<Journal> journal;
};

class ProbeMenu final : public OLMainMenuViewController {
public:
    explicit ProbeMenu(std::shared_ptr<Journal> journal)
        : m_journal(std::move(journal))
    {
    }

private:
    Menus loadMenus() override
    {
        m_journal->note(u"menu"_s);
        return {.applicationTitle = u"Probe"_s};
    }

    const std::shared_ptr<Journal> m_journal;
};

struct ProbeMenuFactory final : OLMainMenuViewControllerFactory, MainWindowMenuViewControllerFactory {
    explicit ProbeMenuFactory(std::shared_ptr<Journal> journal)
        : journal(std::move(journal))
    {
    }

    std::shared_ptr<OLMainMenuViewController> newMainMenuViewController() override { return make<ProbeMenu>(journal); }

    std::shared_ptr<OLMainMenuViewController>
    newMainMenuViewControllerWithMainWindowController(const std::shared_ptr<OLWindowController>& controller) override
    {
        EXPECT_EQ(controller, journal->window.lock());
        return make<ProbeMenu>(journal);
    }

    const std::shared_ptr<Journal> journal;
};

class ProbeInteraction final : public OLUserInteractions {
public:
    ProbeInteraction(std::shared_ptr<Journal> journal, QString name)
        : m_journal(std::move(journal))
        , m_name(std::move(name))
    {
    }

    void teardownUserInteraction() override { m_journal->entries.append(m_name + u" ends"_s); }

private:
    const std::shared_ptr<Journal> m_journal;
    const QString m_name;
};

struct ProbeInteractionFactory final : OLUserInteractionsFactory, OLMainWindowUserInteractionsFactory {
    ProbeInteractionFactory(std::shared_ptr<Journal> journal, QString name)
        : journal(std::move(journal))
        , name(std::move(name))
    {
    }

    std::shared_ptr<OLUserInteractions> newUserInteraction() override
    {
        journal->note(name);
        return std::make_shared<ProbeInteraction>(journal, name);
    }

    std::shared_ptr<OLUserInteractions>
    newUserInteractionWithMainWindowController(const std::shared_ptr<OLWindowController>& controller) override
    {
        EXPECT_EQ(controller, journal->window.lock());
        return newUserInteraction();
    }

    const std::shared_ptr<Journal> journal;
    const QString name;
};

enum class Edition { PrimeShown, PrimeHidden, Keeper, Module };

struct Case {
    Edition edition;
    QStringList activation;
    bool showsWindow;
};

class ActivationOrder : public UiTest, public testing::WithParamInterface<Case> {
protected:
    std::shared_ptr<MainUserInterface> activate(Edition edition)
    {
        MainUserInterface::Dependencies dependencies{
            .mainWindowControllerFactory = std::make_shared<ProbeWindowFactory>(journal),
            .userInteractionFactories = {probe(u"first"_s), nullptr, probe(u"second"_s)},
            .mainWindowUserInteractionFactories = {probe(u"with window"_s)},
        };
        switch (edition) {
        case Edition::PrimeShown:
        case Edition::PrimeHidden: {
            const auto prime = make<OLUIMainPrime>(std::move(dependencies), menus, OLUIMainPrime::Documents{});
            prime->activate(edition == Edition::PrimeShown);
            return prime;
        }
        case Edition::Keeper: {
            const auto keeper = make<OLUIMainKeeper>(std::move(dependencies), menus);
            keeper->activate();
            return keeper;
        }
        case Edition::Module: {
            const auto module = make<OLUIMainModule>(std::move(dependencies), menus);
            module->activate();
            return module;
        }
        }
        return nullptr;
    }

    std::shared_ptr<ProbeInteractionFactory> probe(const QString& name) const
    {
        return std::make_shared<ProbeInteractionFactory>(journal, name);
    }

    const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    const std::shared_ptr<ProbeMenuFactory> menus = std::make_shared<ProbeMenuFactory>(journal);
};

TEST_P(ActivationOrder, BringsUpItsPartsInItsOwnOrderAndTearsThemDownOnce)
{
    const auto userInterface = activate(GetParam().edition);
    EXPECT_EQ(journal->entries, GetParam().activation);
    EXPECT_EQ(journal->window.lock()->isWindowVisible(), GetParam().showsWindow);
    EXPECT_TRUE(MainMenu::current());

    journal->entries.clear();
    Application::setTerminateHandler([&] {
        ++terminations;
        userInterface->teardown();
    });
    userInterface->teardown();
    userInterface->teardown();
    Application::setTerminateHandler([] {});
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(journal->entries,
              (QStringList{u"first ends"_s, u"second ends"_s, u"with window ends"_s, u"window closes"_s}));
    EXPECT_FALSE(MainMenu::current());
}

const QStringList primeOrder{u"window"_s, u"menu"_s, u"first"_s, u"second"_s, u"with window"_s};

INSTANTIATE_TEST_SUITE_P(Editions, ActivationOrder,
                         testing::Values(Case{Edition::PrimeShown, primeOrder, true},
                                         Case{Edition::PrimeHidden, primeOrder, false},
                                         Case{Edition::Keeper, primeOrder, false},
                                         Case{Edition::Module,
                                              {u"menu"_s, u"window"_s, u"first (window shown)"_s,
                                               u"second (window shown)"_s, u"with window (window shown)"_s},
                                              true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             switch (info.param.edition) {
                             case Edition::PrimeShown:
                                 return "PrimeShown";
                             case Edition::PrimeHidden:
                                 return "PrimeHidden";
                             case Edition::Keeper:
                                 return "Keeper";
                             case Edition::Module:
                                 return "HelporaPromptaidAndMeetgate";
                             }
                             return "";
                         });

} // namespace
} // namespace ol::test

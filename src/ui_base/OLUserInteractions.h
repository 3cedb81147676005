#pragma once

#include <memory>
#include <vector>

namespace ol {

class OLWindowController;

/// Answers a view model's requests with windows, boxes or notifications, for as long as it is held.
class OLUserInteractions {
public:
    virtual ~OLUserInteractions() = default;

    /// For what must end with the session or the application, even while the object is still held.
    virtual void teardownUserInteraction() {}
};

class OLUserInteractionsFactory {
public:
    virtual ~OLUserInteractionsFactory() = default;

    virtual std::shared_ptr<OLUserInteractions> newUserInteraction() = 0;
};

class OLMainWindowUserInteractionsFactory {
public:
    virtual ~OLMainWindowUserInteractionsFactory() = default;

    /// The controller may be null. An interaction keeps it weakly.
    virtual std::shared_ptr<OLUserInteractions>
    newUserInteractionWithMainWindowController(const std::shared_ptr<OLWindowController>& mainWindowController) = 0;
};

using UserInteractionsFactories = std::vector<std::shared_ptr<OLUserInteractionsFactory>>;
using MainWindowUserInteractionsFactories = std::vector<std::shared_ptr<OLMainWindowUserInteractionsFactory>>;

/// The user interactions of a session or of the main user interface, in the order of their making.
class UserInteractionList {
public:
    /// Asks each factory in turn and keeps what it gives, after the earlier entries.
    /// A null factory or interaction is passed over. One of them may show something that has the owner tear the list
    /// down: then no more are made, and the one that was being made is torn down as it comes.
    void add(const UserInteractionsFactories& factories);
    void add(const MainWindowUserInteractionsFactories& factories,
             const std::shared_ptr<OLWindowController>& mainWindowController);

    /// Tells each interaction, in order. They stay until `clear()` or the end of the list.
    void teardown();
    void clear();

    const std::vector<std::shared_ptr<OLUserInteractions>>& items() const { return m_items; }

private:
    template <typename Factories, typename Make>
    void addEach(const Factories& factories, const Make& make);

    std::vector<std::shared_ptr<OLUserInteractions>> m_items;
    bool m_isAdding = false;
    bool m_isTornDownWhileAdding = false;
};

} // namespace ol

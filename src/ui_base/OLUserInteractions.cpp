/*
 * Collects interactions from factories, later tells them to end, and lets them go. Both `add`
 * overloads run through `addEach` and differ only in how they call a factory. Two flags let a
 * `teardown` that arrives during such a call stop the loop.
 */
#include "ui_base/OLUserInteractions.h"

#include <utility>

namespace ol {

template <typename Factories, typename Make>
void UserInteractionList::addEach(const Factories& factories, const Make& make)
{
    m_isAdding = true;
    m_isTornDownWhileAdding = false;
    for (const auto& factory : factories) {
        if (m_isTornDownWhileAdding)
            break;
        if (!factory)
            continue;
        auto interaction = make(*factory);
        if (!interaction)
            continue;
        m_items.push_back(interaction);
        // The teardown came while it was being made, and did not reach it.
        if (m_isTornDownWhileAdding)
            interaction->teardownUserInteraction();
    }
    m_isAdding = false;
}

void UserInteractionList::add(const UserInteractionsFactories& factories)
{
    addEach(factories, [](OLUserInteractionsFactory& factory) { return factory.newUserInteraction(); });
}

void UserInteractionList::add(const MainWindowUserInteractionsFactories& factories,
                              const std::shared_ptr<OLWindowController>& mainWindowController)
{
    addEach(factories, [&mainWindowController](OLMainWindowUserInteractionsFactory& factory) {
        return factory.newUserInteractionWithMainWindowController(mainWindowController);
    });
}

void UserInteractionList::teardown()
{
    // True only for a call from inside `addEach`, which checks it after the current factory
    // returns.
    m_isTornDownWhileAdding = m_isAdding;
    // A copy, since an interaction's last answer can end the session that owns this list.
    const auto items = m_items;
    for (const auto& interaction : items)
        interaction->teardownUserInteraction();
}

void UserInteractionList::clear()
{
    // The list is emptied before the first release, so an interaction whose destructor comes back
    // to it finds no half-released entries. The loop also fixes the order, first to last.
    for (auto& interaction : std::exchange(m_items, {}))
        interaction.reset();
}

} // namespace ol

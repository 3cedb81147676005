#include "ui_base/OLUserInteractions.h"

#include <utility>

namespace ol {

void UserInteractionList::add(const UserInteractionsFactories& factories)
{
    for (const auto& factory : factories) {
        if (factory)
            keep(factory->newUserInteraction());
    }
}

void UserInteractionList::add(const MainWindowUserInteractionsFactories& factories,
                              const std::shared_ptr<OLWindowController>& mainWindowController)
{
    for (const auto& factory : factories) {
        if (factory)
            keep(factory->newUserInteractionWithMainWindowController(mainWindowController));
    }
}

void UserInteractionList::teardown()
{
    // A copy, since an interaction's last answer can end the session that owns this list.
    const auto items = m_items;
    for (const auto& interaction : items)
        interaction->teardownUserInteraction();
}

void UserInteractionList::clear()
{
    for (auto& interaction : std::exchange(m_items, {}))
        interaction.reset();
}

void UserInteractionList::keep(std::shared_ptr<OLUserInteractions> interaction)
{
    if (interaction)
        m_items.push_back(std::move(interaction));
}

} // namespace ol

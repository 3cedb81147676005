/*
 * Collects preferences rows in one list for the whole program. Constructing a `PreferencesButtons`
 * appends to it, and `preferencesButtonsIn` returns sorted copies.
 */
#include "sample_host/ui_base/preferences/PreferencesButton.h"

#include "foundation/NaturalOrder.h"

#include <algorithm>
#include <iterator>

namespace ol::sample {

namespace {

std::vector<PreferencesButton>& registry()
{
    // Created at first use, because constants in other files may register rows before this file's
    // own globals would be initialized.
    static std::vector<PreferencesButton> buttons;
    return buttons;
}

} // namespace

PreferencesButtons::PreferencesButtons(std::initializer_list<PreferencesButton> buttons)
{
    registry().insert(registry().end(), buttons);
}

std::vector<PreferencesButton> preferencesButtonsIn(OLPreferencePaneType pane)
{
    std::vector<PreferencesButton> buttons;
    std::ranges::copy_if(registry(), std::back_inserter(buttons),
                         [pane](const auto& button) { return button.pane == pane; });
    std::ranges::sort(buttons, naturalLess, &PreferencesButton::title);
    return buttons;
}

} // namespace ol::sample

/*
 * Builds a separator as an ordinary entry that a reader can hide.
 */
#include "core_ui/menus/MenuEntry.h"

namespace ol {

MenuEntry menuSeparator(Reader<bool> hidden)
{
    return {.hidden = std::move(hidden), .isSeparator = true};
}

} // namespace ol

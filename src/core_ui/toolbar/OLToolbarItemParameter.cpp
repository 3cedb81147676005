/*
 * Makes the parameters for the two kinds of empty space in a toolbar.
 */
#include "core_ui/toolbar/OLToolbarItemParameter.h"

namespace ol {

OLToolbarItemParameter toolbarFlexibleSpace()
{
    return {.type = ToolbarItemType::FlexibleSpace, .tag = -1, .position = -1};
}

OLToolbarItemParameter toolbarSpacer(int width)
{
    // Tag and position stay 0 here.
    return {.type = ToolbarItemType::Spacer, .width = width};
}

} // namespace ol

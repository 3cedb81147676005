#pragma once

#include "core_ui/menus/MenuEntry.h"

namespace ol {

enum class ToolbarItemType { Segmented = 0, Button = 1, Label = 2, Spacer = 3, FlexibleSpace = 4, View = 5 };

/// Which button or segment was chosen.
struct ToolbarSender {
    QString identifier;
    int tag = 0;
    /// What a popover should point at: the button, or the overflow button while it stands in for it.
    QWidget* view = nullptr;
};

using ToolbarAction = ItemAction<ToolbarSender>;

/// The description of one toolbar item, or of one segment. Readers are followed.
struct OLToolbarItemParameter {
    QString identifier;
    ToolbarItemType type = ToolbarItemType::Button;
    int tag = 0;
    /// An ordering key for whoever inserts items; the toolbar only keeps it.
    int position = 0;
    /// The text of a label, or of a button without image. It also names the item in the overflow menu
    /// and to a screen reader. Label and tooltip stand in for each other.
    Reader<QString> label;
    Reader<QString> tooltip;
    QString disabledTooltip;
    Reader<QIcon> image;
    /// Shown instead of `image` while the button is toggled, or after `setShowsAlternateImage(true)`.
    QIcon alternateImage;
    bool showsLabelBesideImage = false;
    /// Draws the button as pressed in. A click does not change it.
    Reader<bool> toggled;
    Reader<bool> enabled = true;
    Reader<bool> hidden;
    /// When room runs out, the items with the lowest priority move to the overflow menu first.
    int visibilityPriority = 0;
    /// A button with a menu drops it instead of running its action. With neither label nor image it is a bare chevron.
    std::shared_ptr<OLMenu> menu;
    ToolbarAction action;

    /// Segmented: all its segments, each a button. One without an action runs the item's.
    std::vector<OLToolbarItemParameter> segments;
    /// View: the widget, which the item takes over.
    QWidget* view = nullptr;
    /// Spacer and View: the width. Label: the greatest width. 0 leaves it to the content.
    int width = 0;

    /// What stands for the item in the overflow menu. By default buttons and segments describe themselves,
    /// and the other types are left out.
    std::optional<MenuEntry> menuForm;
};

OLToolbarItemParameter toolbarFlexibleSpace();
OLToolbarItemParameter toolbarSpacer(int width);

} // namespace ol

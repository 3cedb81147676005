#pragma once

#include "core_ui/controllers/OLViewController.h"

namespace ol {

/// A section below the header of an item. Its frame and margins are left to the detail pane or popover.
class OLPartnerListPopoverExtension : public OLViewController {
public:
    /// Sent when the header's editing ends, and on a click on the background.
    virtual void endEditingAndCommit() {}
};

} // namespace ol

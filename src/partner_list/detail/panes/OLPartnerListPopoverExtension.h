#pragma once

#include "core_ui/controllers/OLViewController.h"

namespace ol {

/// A card below the header and the actions of an item.
class OLPartnerListPopoverExtension : public OLViewController {
public:
    /// Sent when the header's editing ends, and on a click on the background.
    virtual void endEditingAndCommit() {}
};

} // namespace ol

#pragma once

#include "core_ui/toolbar/OLToolbar.h"
#include "core_ui/touch_bar/OLTouchBar.h"

namespace ol {

/// A touch bar as it is drawn at a window's foot: its buttons centred on a dark strip.
class OLTouchBarStrip : public OLToolbar {
    Q_OBJECT

public:
    explicit OLTouchBarStrip(const OLTouchBar& bar, QWidget* parent = nullptr);
};

} // namespace ol

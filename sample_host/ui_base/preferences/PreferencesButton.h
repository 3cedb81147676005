#pragma once

#include "foundation/Callback.h"
#include "ui_base/OLPreferencesMediator.h"

#include <QString>

#include <vector>

namespace ol {
class OLWindow;
}

namespace ol::sample {

/// A row of the preferences window, whose button opens a dialog that only a host opens.
struct PreferencesButton {
    OLPreferencePaneType pane;
    QString title;
    /// One short line below the title.
    QString summary;
    /// Given the preferences window, to put a sheet on. Whatever it opens has to keep itself alive.
    Callback<void(OLWindow* preferencesWindow)> open;
};

/// Adds rows from a folder's own *Scenes.cpp, which is always linked:
///
///     const PreferencesButtons buttons{{OLPreferencePaneType::General, u"Proxy"_s, u"How to get online"_s,
///     showProxy}};
struct PreferencesButtons {
    PreferencesButtons(std::initializer_list<PreferencesButton> buttons);
};

/// The rows of one pane, by title.
std::vector<PreferencesButton> preferencesButtonsIn(OLPreferencePaneType pane);

} // namespace ol::sample

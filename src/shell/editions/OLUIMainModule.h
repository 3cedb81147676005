#pragma once

#include "shell/editions/MainUserInterface.h"

namespace ol {

class OLMainMenuViewControllerFactory;

/// The main user interface of the editions that are one window: Helpora, Promptaid and Meetgate.
class OLUIMainModule final : public MainUserInterface {
public:
    OLUIMainModule(Dependencies dependencies,
                   std::shared_ptr<OLMainMenuViewControllerFactory> mainMenuViewControllerFactory);

    /// Installs the menu, shows the window, and then starts the user interactions.
    void activate();

private:
    const std::shared_ptr<OLMainMenuViewControllerFactory> m_mainMenuViewControllerFactory;
};

using OLUIMainHelpora = OLUIMainModule;
using OLUIMainMeetgate = OLUIMainModule;

} // namespace ol

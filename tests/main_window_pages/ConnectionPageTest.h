#pragma once

#include "core_ui/windows/OLWindow.h"
#include "sample_host/main_window_pages/SamplePagesWindow.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

namespace ol::test {

/// Shows a page in the sample's sidebar window, and notes the sessions that it asks for.
class ConnectionPageTest : public UiTest {
protected:
    explicit ConnectionPageTest(const OLMainWindowTabIdentifier& page)
        : controller(sample::showPages(stage, page, pages))
    {
        pages->openSession = [this](const QString& identifier, OLConnectionMode mode) {
            m_sessions << (mode == OLConnectionMode::FileTransfer ? u"files "_s : u"control "_s) + identifier;
        };
    }

    /// Lets connections be set up, and gives those since the last call.
    QString takeSessions()
    {
        desktop->advance(sample::SamplePages::connectingTime);
        settle();
        return std::exchange(m_sessions, {}).join(u", "_s);
    }

    const std::shared_ptr<sample::SamplePages> pages = make<sample::SamplePages>();
    const std::shared_ptr<sample::SamplePagesWindow> controller;
    OLWindow* const window = controller->window();

private:
    QStringList m_sessions;
};

} // namespace ol::test

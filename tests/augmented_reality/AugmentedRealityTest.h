#pragma once

#include "augmented_reality/ARTexts.h"
#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/CommonTexts.h"
#include "sample_host/augmented_reality/SampleAugmentedReality.h"
#include "sample_host/augmented_reality/SampleCamera.h"
#include "sample_host/augmented_reality/SampleFeatures.h"
#include "sample_host/session_base/SampleSession.h"
#include "sample_host/session_windows/file_transfer/SampleFiletransferModule.h"
#include "tests/support/Menus.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"

#include <QMouseEvent>

namespace ol::test {

class SpiedAugmentedReality : public sample::SampleAugmentedReality {
public:
    using SampleAugmentedReality::SampleAugmentedReality;

    void notifyScreenshotSaved(const QString& identifier, const QString& filePath) override
    {
        screenshots.append(identifier + u' ' + filePath);
    }

    QStringList screenshots;
};

class AugmentedRealityTest : public UiTest {
protected:
    std::shared_ptr<OLWindowController> newController()
    {
        return host->windowControllerFactory()->newARClientWindowControllerWithFtModuleViewModel(files);
    }

    void open()
    {
        controller = newController();
        controller->showWindow();
        window = controller->window();
        settle();
    }

    void press(const QString& identifier)
    {
        clickToolbarItem(toolbarOf(window), identifier);
        settle();
    }

    /// `to` is relative to where the widget was at the press, so the widget may move meanwhile.
    static void drag(QWidget* widget, QPoint from, QPoint to)
    {
        const QPoint origin = widget->mapToGlobal(QPoint());
        const auto send = [&](QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons held) {
            const QPoint global = origin + position;
            QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, {});
            QCoreApplication::sendEvent(widget, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        if (to != from)
            send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }

    const std::shared_ptr<SpiedAugmentedReality> host = make<SpiedAugmentedReality>(make<sample::SampleSession>());
    sample::SampleCamera& camera = *host->camera;
    std::shared_ptr<sample::SampleFiletransferModule> files = make<sample::SampleFiletransferModule>();
    std::shared_ptr<OLWindowController> controller;
    QPointer<OLWindow> window;
};

} // namespace ol::test

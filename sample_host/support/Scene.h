#pragma once

#include "foundation/Object.h"

#include <QSize>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace ol {
class OLViewController;
class OLWindowController;
} // namespace ol

namespace ol::sample {

/// What a scene sets itself up on. When the scene ends, its windows are closed and what it kept is released.
class Stage {
public:
    /// Holds an object until the scene ends. Objects are released last first.
    template <typename T>
    std::shared_ptr<T> keep(std::shared_ptr<T> object)
    {
        m_kept.push_back(object);
        return object;
    }

    template <typename T, typename... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        return keep(ol::make<T>(std::forward<Args>(args)...));
    }

    /// Keeps the controller and shows its window.
    void show(const std::shared_ptr<OLWindowController>& controller);
    /// Shows a view in a plain window, at its own size unless one is given, and gives that window's controller.
    std::shared_ptr<OLWindowController> show(const std::shared_ptr<OLViewController>& controller, QSize size = {});
    std::shared_ptr<OLWindowController> show(QWidget* content, QSize size = {});

    /// Lets queued answers arrive and layouts run, for a scene that goes on from there.
    void settle();
    /// Lets time pass until `condition` holds; gives up with a warning after some seconds.
    void waitUntil(const std::function<bool()>& condition);

    /// Runs when the scene ends, before its windows close: the place to tear a session down.
    void onClose(std::function<void()> action);

    /// Closes every window, and cancels the system's dialogs. Blocking calls of the scene return after that.
    void closeWindows();
    void release();

private:
    std::vector<std::shared_ptr<const void>> m_kept;
    std::vector<std::function<void()>> m_closeActions;
};

/// A named window in a named state. The name begins with the room's folder: "partner_list/outline".
struct Scene {
    QString name;
    /// Its last step may block, in a modal box for example.
    std::function<void(Stage&)> open;
};

/// A file named *Scenes.cpp lists its scenes in a constant: `const Scenes scenes{{"dialogs/about", showAbout}};`
struct Scenes {
    Scenes(std::initializer_list<Scene> scenes);
};

/// Every scene of this program, by name.
const std::vector<Scene>& allScenes();

} // namespace ol::sample

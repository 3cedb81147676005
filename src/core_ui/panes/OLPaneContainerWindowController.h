#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/panes/OLPaneContentViewController.h"

#include <memory>
#include <vector>

namespace ol {

namespace ui {
struct OLPaneContainerWindow;
}

/// Posted by a pane container after its last pane and when the user closes it, but not when the program does.
inline constexpr QStringView OLPaneContainerFinishedNotification = u"OLPaneContainerFinishedNotification";

/// The window of an assistant: one pane after another, above buttons to go back, to skip and to go on.
/// It stays open after its last pane, until its owner closes it.
class OLPaneContainerWindowController : public OLWindowController {
public:
    OLPaneContainerWindowController();
    ~OLPaneContainerWindowController() override;

    void setWindowTitle(const QString& title);

    /// Makes a pane for this container and appends it.
    template <std::derived_from<OLPaneContentViewController> Pane>
    void addInstallPaneForClass()
    {
        m_panes.push_back(make<Pane>(weakFrom(this)));
    }

    /// Only advances: the pane is not asked to validate or to write.
    void moveToNextPane();

protected:
    QWidget* loadWindow() final;
    /// A subclass calls this first, then adds its panes, then calls `startSequence`.
    void windowDidLoad() override;
    void startSequence();

    void closeForUser() override;

private:
    void showPane(std::size_t index);
    void bindPane();
    OLPaneContentViewController& currentPane() const;
    void navigateForward();
    void postFinished();

    std::unique_ptr<ui::OLPaneContainerWindow> m_view;
    std::vector<std::shared_ptr<OLPaneContentViewController>> m_panes;
    Observable<std::size_t> m_index;
};

} // namespace ol

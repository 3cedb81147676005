#pragma once

#include "core_ui/windows/DialogResult.h"
#include "foundation/Callback.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>

namespace ol {

class OLWindow;
class OLWindowController;

/// The sheets of one window: the first is shown over the dimmed window, and the others wait.
class SheetQueue {
public:
    struct Entry {
        std::shared_ptr<OLWindowController> controller;
        OLWindow* window = nullptr;
        Callback<void(DialogResult)> completion;
    };

    explicit SheetQueue(OLWindow* parent);

    void append(Entry entry);
    Entry take(const OLWindow* sheet);
    void showNext();
    void cancelAll();
    OLWindow* shownSheet() const { return m_shown; }
    void parentDidResize();

private:
    OLWindow* const m_parent;
    std::deque<Entry> m_entries;
    OLWindow* m_shown = nullptr;
    QPointer<QWidget> m_scrim;
};

} // namespace ol

/*
 * Shows the sheets of a window one at a time, each over a dimming layer. `append` queues a sheet
 * and shows it if none is up; when it closes, `OLWindow::closeWithResult` calls `take`, reports
 * the result and then calls `showNext`. Handlers run in between may close or add sheets, so
 * `m_shown` is set before any signal goes out.
 */
#include "core_ui/windows/SheetQueue.h"

#include "core_ui/theme/Theme.h"
#include "core_ui/windows/OLWindow.h"

#include <QPainter>

#include <algorithm>

namespace ol {
namespace {

class Scrim : public QWidget {
public:
    explicit Scrim(QWidget* window)
        : QWidget(window)
    {
        // The layer only dims and never takes a click itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr qreal opacity = 0.35;
        QPainter painter(this);
        painter.setOpacity(opacity);
        painter.fillRect(rect(), Theme::color(ColorRole::Canvas, this));
    }
};

} // namespace

SheetQueue::SheetQueue(OLWindow* parent)
    : m_parent(parent)
{
}

void SheetQueue::append(Entry entry)
{
    m_entries.push_back(std::move(entry));
    showNext();
}

// Gives a blank entry if the sheet is not queued. It does not show the next one, so that the
// caller can first report the end of this one.
SheetQueue::Entry SheetQueue::take(const OLWindow* sheet)
{
    const auto found = std::ranges::find(m_entries, sheet, &Entry::window);
    if (found == m_entries.end())
        return {};

    Entry entry = std::move(*found);
    m_entries.erase(found);
    if (sheet == m_shown) {
        m_shown = nullptr;
        delete m_scrim;
    }
    return entry;
}

void SheetQueue::showNext()
{
    if (m_shown || m_entries.empty())
        return;

    // What is called below may end the sheet at once.
    const Entry entry = m_entries.front();
    m_shown = entry.window;
    m_scrim = new Scrim(m_parent);
    m_scrim->show();
    Q_EMIT m_parent->willBeginSheet();
    // A handler closed the sheet, and that close has already dealt with whatever comes next.
    if (m_shown != entry.window)
        return;
    // A sheet is part of its parent, and looks it, light or dark.
    entry.window->setAttribute(Qt::WA_WindowPropagation);
    entry.window->beginModality(m_parent);
    entry.window->makeKeyAndOrderFront();
}

void SheetQueue::cancelAll()
{
    // Each close takes its entry out of the queue, so the loop needs a copy, which also keeps the
    // controllers alive meanwhile.
    const auto entries = m_entries;
    for (const Entry& entry : entries)
        entry.window->close();
}

void SheetQueue::parentDidResize()
{
    if (m_scrim)
        m_scrim->setGeometry(m_parent->rect());
}

} // namespace ol

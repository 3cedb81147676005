#include "partner_list/detail/EventFilters.h"

#include <QKeyEvent>
#include <QWidget>

namespace ol {

namespace {

template <typename Event>
class Filter : public QObject {
public:
    Filter(QWidget* widget, QEvent::Type type, Callback<bool(const Event&)> handler)
        : QObject(widget)
        , m_type(type)
        , m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == m_type && m_handler(*static_cast<Event*>(event));
    }

private:
    const QEvent::Type m_type;
    const Callback<bool(const Event&)> m_handler;
};

} // namespace

void onMouseDown(QWidget* widget, Callback<void()> handler)
{
    new Filter<QMouseEvent>(widget, QEvent::MouseButtonPress, [handler = std::move(handler)](const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton)
            return false;
        handler();
        return true;
    });
}

void onFocusLeft(QWidget* widget, Callback<void()> handler)
{
    new Filter<QFocusEvent>(widget, QEvent::FocusOut, [handler = std::move(handler)](const QFocusEvent& event) {
        if (event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason)
            handler();
        return false;
    });
}

void onKeyPress(QWidget* widget, Callback<bool(const QKeyEvent&)> handler)
{
    new Filter<QKeyEvent>(widget, QEvent::KeyPress, std::move(handler));
}

} // namespace ol

#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

namespace ol::bench {

/// Prints a line once the application's first paint has been sent to the display.
class FirstPaint : public QObject {
public:
    FirstPaint()
        : QObject(QCoreApplication::instance())
    {
        parent()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            parent()->removeEventFilter(this);
            // The rest of the window is painted and flushed before the event loop turns.
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return false;
    }

    void report()
    {
        std::puts("painted");
        std::fflush(stdout);
    }
};

} // namespace ol::bench

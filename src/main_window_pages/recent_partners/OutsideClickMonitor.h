#pragma once

#include "foundation/Callback.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ol {

/// Catches the next click outside one window. That click reaches nothing else, and neither does its release.
class OutsideClickMonitor : public QObject {
public:
    void start(QWidget* window, Callback<void()> clicked);
    /// A click that has been caught still loses its release.
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOutside(const QObject* target) const;
    void removeFilterIfIdle();

    QPointer<QWidget> m_window;
    Callback<void()> m_clicked;
    bool m_awaitsRelease = false;
};

} // namespace ol

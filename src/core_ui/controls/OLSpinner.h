#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace ol {

/// Shows that work is going on. It turns, and costs anything, only while it is visible: bind its visibility.
class OLSpinner : public QWidget {
    Q_OBJECT

public:
    explicit OLSpinner(int diameter = 16, QWidget* parent = nullptr);

    bool isAnimating() const { return m_timer.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_degrees = 0;
};

} // namespace ol

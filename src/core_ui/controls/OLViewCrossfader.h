#pragma once

#include <QPointer>
#include <QWidget>

namespace ol {

/// Shows one view at a time and takes that view's size.
class OLViewCrossfader : public QWidget {
    Q_OBJECT

public:
    explicit OLViewCrossfader(QWidget* parent = nullptr);
    /// Takes views that belong to no controller, so that those never shown are deleted too.
    OLViewCrossfader(std::initializer_list<QWidget*> views);

    /// The view is current, and usable, at once: only a picture of the old one fades. The old view stays a
    /// hidden child. Null shows nothing.
    void showView(QWidget* view, bool crossfade = false);
    QWidget* currentView() const { return m_current; }

private:
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_fadingPicture;
};

} // namespace ol

/*
 * Shows one of several views and can fade between them. The new view appears at once; what fades
 * is a picture of the old state, laid on top and removed when its animation ends. The views passed
 * at construction are embedded hidden until showView() picks one.
 */
#include "core_ui/controls/OLViewCrossfader.h"

#include "core_ui/layout/Embedding.h"

#include <QPainter>
#include <QVariantAnimation>

namespace ol {
namespace {

constexpr int FadeMilliseconds = 180;

/// Covers its parent with a picture that fades away, then deletes itself.
class FadingPicture : public QWidget {
public:
    FadingPicture(QPixmap picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
        // Clicks reach the new view during the fade.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        m_opacity.setStartValue(1.0);
        m_opacity.setEndValue(0.0);
        m_opacity.setDuration(FadeMilliseconds);
        connect(&m_opacity, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        // Deleted later and not at once, since the animation that emits this signal is a member of
        // the picture.
        connect(&m_opacity, &QVariantAnimation::finished, this, &QObject::deleteLater);
        m_opacity.start();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity.currentValue().toReal());
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    QVariantAnimation m_opacity;
};

} // namespace

OLViewCrossfader::OLViewCrossfader(QWidget* parent)
    : QWidget(parent)
{
}

OLViewCrossfader::OLViewCrossfader(std::initializer_list<QWidget*> views)
{
    for (QWidget* view : views) {
        embedSubview(this, view);
        view->hide();
    }
}

// A null view leaves nothing showing.
void OLViewCrossfader::showView(QWidget* view, bool crossfade)
{
    // Someone else may have embedded the current view since.
    if (m_current && m_current->parentWidget() != this)
        m_current = nullptr;
    if (view == m_current)
        return;

    // Removed before the grab, or a fade still under way would end up in the new picture.
    delete m_fadingPicture;
    // Taken from the window, so that it includes the background that the old view stood on.
    const bool fades = crossfade && m_current && isVisible();
    // Has to happen while the old view still shows.
    const QPixmap before = fades ? window()->grab(QRect(mapTo(window(), QPoint()), size())) : QPixmap();

    // Showing the new view can run code that deletes the old one or selects it again, hence the
    // guarded pointer and the second comparison before hiding.
    const QPointer<QWidget> previous = std::exchange(m_current, view);
    if (view) {
        embedSubview(this, view);
        view->show();
    }
    if (previous && previous != m_current)
        previous->hide();
    // Created last, so that it stacks above the view just embedded.
    if (fades)
        m_fadingPicture = new FadingPicture(before, this);
}

} // namespace ol

#include "augmented_reality/OLARClientWindow.h"

#include "core_ui/layout/Embedding.h"
#include "core_ui/theme/Theme.h"

#include <QGraphicsOpacityEffect>

namespace ol::ui {
namespace {

constexpr int fadeMilliseconds = 300;

/// Its digits are all as wide, so that nothing moves while it counts.
QFont translationTimerFont()
{
    QFont font = Theme::font(TypeStyle::Code);
    font.setPixelSize(16);
    return font;
}

} // namespace

QWidget* overlay(const Box& box)
{
    return box.background(ColorRole::Overlay).radius(Metric::CardRadius).margins(Gap::Large, Gap::Medium);
}

FadingView::FadingView(QWidget* content)
    : m_effect(new QGraphicsOpacityEffect(this))
{
    embedSubview(this, content);
    m_effect->setOpacity(0);
    setGraphicsEffect(m_effect);
    hide();

    m_fade.setDuration(fadeMilliseconds);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& opacity) {
        if (m_fade.state() == QAbstractAnimation::Running)
            m_effect->setOpacity(opacity.toReal());
    });
    connect(&m_fade, &QVariantAnimation::finished, this, &FadingView::hideIfFadedOut);
}

void FadingView::setShown(bool shown, bool animated)
{
    const qreal opacity = shown ? 1 : 0;
    m_fade.stop();
    if (shown)
        show();
    if (animated && isVisible()) {
        m_fade.setStartValue(m_effect->opacity());
        m_fade.setEndValue(opacity);
        m_fade.start();
    } else {
        m_effect->setOpacity(opacity);
        hideIfFadedOut();
    }
}

void FadingView::hideIfFadedOut()
{
    if (qFuzzyIsNull(m_effect->opacity()))
        hide();
}

OLARClientWindow::OLARClientWindow()
{
    Theme::setAppearance(root, Appearance::Dark);
    translationTimer->setFont(translationTimerFont());
    translationSendButton->setColor(ColorRole::Accent);
}

} // namespace ol::ui

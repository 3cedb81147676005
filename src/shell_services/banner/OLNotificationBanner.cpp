/*
 * Slides a notification strip in and out by animating this widget's fixed height. show() builds a
 * BannerContent for the configuration and slides to its height; hide() clears the configuration
 * and slides to 0, leaving the old strip in place to be seen going. m_config is both what is shown
 * and the source of the click handlers, and m_isShown turns false as soon as hiding starts.
 */
#include "shell_services/banner/OLNotificationBanner.h"

#include "core_ui/desktop/Timer.h"
#include "shell_services/banner/BannerContent.h"

#include <QAbstractButton>

namespace ol {

OLNotificationBanner::OLNotificationBanner(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(0);
    m_slide.setDuration(static_cast<int>(SlideDuration.count()));
    m_slide.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& height) {
        // Ignores values signalled while the slide is not running, so that only a real slide
        // changes the height.
        if (m_slide.state() == QAbstractAnimation::Running)
            setVisibleHeight(height.toInt());
    });
}

void OLNotificationBanner::show(const OLNotificationConfig& config)
{
    if (config == m_config)
        return;

    const bool isNewMessage = config.message != m_config.message;
    // Another message first slides the old one out, and the call is repeated after that; the same
    // message with other details is swapped in place without sliding.
    if (isNewMessage && m_isShown) {
        hide(true);
        dispatchAfter(this, SlideDuration, [this, config] { show(config); });
        return;
    }

    m_config = config;
    m_isShown = true;
    rebuildContent();
    slideTo(m_content->sizeHint().height(), isNewMessage);
}

void OLNotificationBanner::hide(bool animated)
{
    if (!std::exchange(m_isShown, false))
        return;
    // Without this, showing the same configuration again would count as a repeat and do nothing.
    m_config = {};
    slideTo(0, animated);
}

void OLNotificationBanner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void OLNotificationBanner::rebuildContent()
{
    if (m_content) {
        m_content->hide();
        // Deferred because a click on one of its buttons may still be running.
        m_content->deleteLater();
    }

    auto* content = new BannerContent(m_config, -m_closeButtonTrailing, this);
    const auto onClick = [this](QAbstractButton* button, void (OLNotificationBanner::*action)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, action);
    };
    onClick(content->messageButton, &OLNotificationBanner::bannerLinkAction);
    onClick(content->linkButton, &OLNotificationBanner::linkAction);
    onClick(content->secondaryLinkButton, &OLNotificationBanner::secondaryLinkAction);
    onClick(content->closeButton, &OLNotificationBanner::dismiss);
    m_content = content;
}

void OLNotificationBanner::slideTo(int height, bool animated)
{
    m_slide.stop();
    if (!animated || !isVisible()) {
        setVisibleHeight(height);
        return;
    }
    // The maximum is the height last set, so a slide that interrupts another starts where that one
    // stopped.
    m_slide.setStartValue(maximumHeight());
    m_slide.setEndValue(height);
    m_slide.start();
}

void OLNotificationBanner::setVisibleHeight(int height)
{
    setFixedHeight(height);
    placeContent();
    // Links that are out of sight must not take the keyboard.
    m_content->setVisible(height > 0);
}

void OLNotificationBanner::placeContent()
{
    if (!m_content)
        return;
    const int fullHeight = m_content->sizeHint().height();
    // Bottom-aligned, so the strip seems to come down from the top: with a full height of 40 and
    // 10 visible, y is -30 and the lowest 10 rows show.
    m_content->setGeometry(0, height() - fullHeight, width(), fullHeight);
}

void OLNotificationBanner::dismiss()
{
    // Copied first, because hide() clears m_config.
    const Callback<void()> handler = m_config.bannerDismissHandler;
    hide(true);
    handler();
}

void OLNotificationBanner::bannerLinkAction()
{
    m_config.bannerClickHandler();
}

void OLNotificationBanner::linkAction()
{
    // A link can be clicked while the strip slides out, when the configuration is already empty.
    if (m_config.link)
        m_config.link->clickHandler();
}

void OLNotificationBanner::secondaryLinkAction()
{
    if (m_config.secondaryLink)
        m_config.secondaryLink->clickHandler();
}

} // namespace ol

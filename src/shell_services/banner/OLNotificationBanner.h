#pragma once

#include "shell_services/banner/OLNotificationConfig.h"

#include <QVariantAnimation>
#include <QWidget>

namespace ol {

/// One coloured line of news, with links, that slides in above a window's content.
///
/// Put it at the top of a column. It takes only as much height as shows of it, and so none at first.
class OLNotificationBanner : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds SlideDuration{250};

    explicit OLNotificationBanner(QWidget* parent = nullptr);

    /// An equal configuration changes nothing, not even the handlers. For another message, the banner
    /// slides out and then in again; for the same message it changes in place.
    void show(const OLNotificationConfig& config);
    void hide(bool animated);

    bool isShown() const { return m_isShown; }
    /// Empty while the banner is hidden.
    const OLNotificationConfig& config() const { return m_config; }

    /// The close button's offset from the trailing edge, negative inwards. It holds from the next `show`.
    int closeButtonTrailing() const { return m_closeButtonTrailing; }
    void setCloseButtonTrailing(int offset) { m_closeButtonTrailing = offset; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildContent();
    void slideTo(int height, bool animated);
    void setVisibleHeight(int height);
    void placeContent();

    void dismiss();
    void bannerLinkAction();
    void linkAction();
    void secondaryLinkAction();

    OLNotificationConfig m_config;
    bool m_isShown = false;
    int m_closeButtonTrailing = -8;
    QWidget* m_content = nullptr;
    QVariantAnimation m_slide;
};

} // namespace ol

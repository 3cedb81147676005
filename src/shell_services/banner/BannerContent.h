#pragma once

#include "shell_services/banner/OLNotificationConfig.h"

#include <QWidget>

class QAbstractButton;

namespace ol {

/// The strip that a banner slides: one configuration's colours, text and buttons.
class BannerContent : public QWidget {
public:
    BannerContent(const OLNotificationConfig& config, int closeButtonMargin, QWidget* parent);

    QSize sizeHint() const override;

    // Null where the configuration has none.
    QAbstractButton* messageButton = nullptr;
    QAbstractButton* linkButton = nullptr;
    QAbstractButton* secondaryLinkButton = nullptr;
    QAbstractButton* closeButton = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OLNotificationType m_type;
};

} // namespace ol

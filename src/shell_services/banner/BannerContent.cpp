/*
 * Builds and paints the contents of one notification banner from its configuration. The
 * constructor picks the colours for the type, creates only the icon, links and close button that
 * the configuration asks for, and lines them up with the message in a centred row. It connects no
 * clicks: the public button pointers are there for the owner to do that. The background is chosen
 * anew at each paint, so it follows the theme, while the foreground is fixed at construction and
 * serves both appearances.
 */
#include "shell_services/banner/BannerContent.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "foundation/CommonTexts.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStyle>

namespace ol {

namespace {

constexpr int LeadingMargin = 32;
constexpr int TextGap = 2;
constexpr double PressedOpacity = 0.8;

struct BannerColors {
    QColor light;
    QColor dark;
    QColor foreground;
};

BannerColors colorsOf(OLNotificationType type)
{
    switch (type) {
    case OLNotificationType::Warning:
        return {{252, 200, 39}, {199, 153, 45}, Qt::black};
    case OLNotificationType::Error:
        return {{252, 56, 71}, {175, 43, 52}, Qt::white};
    case OLNotificationType::Success:
        return {{43, 190, 126}, {44, 141, 100}, Qt::white};
    case OLNotificationType::Information:
        break;
    }
    // Information ends up here, as would a value outside the enum.
    return {{78, 160, 247}, {61, 96, 132}, Qt::white};
}

// Keeps the icon's shape and replaces its colours: SourceIn fills only as far as the icon's own
// alpha allows.
QPixmap tinted(const QIcon& icon, const QColor& color, const QWidget* widget)
{
    QPixmap pixmap = pixmapFor(icon, {Metric::SmallIcon, Metric::SmallIcon}, widget);
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    return pixmap;
}

/// Eliding text or an icon, and its focus ring, in the banner's foreground: the theme's colours would be lost there.
class BannerButton : public QAbstractButton {
public:
    BannerButton(const QString& title, const QColor& color)
        : m_title(title)
        , m_color(color)
    {
        // The title is painted by hand and never set as the button's text, so assistive technology
        // needs it separately.
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        // Reachable with Tab, but a click does not take the focus.
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int height = fontMetrics().height() + Gap::Small;
        // The extra pixel keeps a title from being elided at its preferred width: with an advance
        // of 80, paintEvent() leaves 81 for the text.
        return {icon().isNull() ? fontMetrics().horizontalAdvance(m_title) + Gap::Small + 1 : height, height};
    }

    // A square is the least, so a long title can shrink and be elided.
    QSize minimumSizeHint() const override { return {sizeHint().height(), sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(isDown() ? PressedOpacity : 1);
        painter.setPen(m_color);
        if (icon().isNull()) {
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                             fontMetrics().elidedText(m_title, Qt::ElideRight, width() - Gap::Small));
        } else {
            const QSize size(Metric::SmallIcon, Metric::SmallIcon);
            icon().paint(&painter, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, rect()));
        }
        if (Theme::showsFocusRing(this))
            Theme::drawPanel(painter, rect(), Metric::RowRadius, {}, m_color);
    }

private:
    QString m_title;
    QColor m_color;
};

QFont bannerFont(bool isBold, bool isUnderlined)
{
    QFont font = Theme::font(isBold ? TypeStyle::Strong : TypeStyle::Body);
    font.setUnderline(isUnderlined);
    return font;
}

QAbstractButton* newLinkButton(const std::optional<OLNotificationBannerLink>& link, const QColor& color)
{
    if (!link)
        return nullptr;
    auto* button = new BannerButton(link->text, color);
    button->setFont(bannerFont(false, true));
    // A long message gives way first.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QWidget* newMessageLabel(const QString& message, const QColor& color)
{
    QLabel* label = ui::label(message);
    QPalette palette;
    palette.setColor(label->foregroundRole(), color);
    label->setPalette(palette);
    label->setContentsMargins(Gap::Tiny, 0, Gap::Tiny, 0);
    return label;
}

} // namespace

BannerContent::BannerContent(const OLNotificationConfig& config, int closeButtonMargin, QWidget* parent)
    : QWidget(parent)
    , m_type(config.type)
{
    const QColor foreground = colorsOf(m_type).foreground;
    // The message takes one line, so line breaks and runs of spaces become single spaces:
    // "Update", a line break and "ready" turn into "Update ready".
    const QString line = config.message.simplified();

    QWidget* iconView =
        config.icon.isNull() ? nullptr : ui::imageView(tinted(config.icon, foreground, this), Metric::SmallIcon);
    // The flag without a handler, or a handler without the flag, gives a plain label.
    if (config.clickable && config.bannerClickHandler)
        messageButton = new BannerButton(line, foreground);
    QWidget* message = messageButton ? messageButton : newMessageLabel(line, foreground);
    message->setFont(bannerFont(config.bold, config.underlined));
    linkButton = newLinkButton(config.link, foreground);
    secondaryLinkButton = newLinkButton(config.secondaryLink, foreground);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(iconView ? Gap::Small : LeadingMargin, 0,
                            config.dismissible ? closeButtonMargin : Gap::Small, 0);
    row->setSpacing(TextGap);
    row->addStretch(1);
    // Absent parts are null and skipped; adding the others to the row makes this widget their
    // parent.
    for (QWidget* widget : std::initializer_list<QWidget*>{iconView, message, linkButton, secondaryLinkButton}) {
        if (widget)
            row->addWidget(widget);
    }
    row->addStretch(1);

    // Follows the second stretch, so the button sits at the trailing edge, apart from the centred
    // group.
    if (config.dismissible) {
        closeButton = ui::withToolTip(new BannerButton(L10nGlobal::IDS_CLOSE, foreground), L10nGlobal::IDS_CLOSE);
        closeButton->setIcon(icon(u"close"_s, foreground));
        row->addSpacing(Gap::Small);
        row->addWidget(closeButton);
    }
}

QSize BannerContent::sizeHint() const
{
    // Zero leaves the width as it is; only the height has a minimum, and the banner slides to this
    // height.
    return QWidget::sizeHint().expandedTo({0, Metric::FooterHeight});
}

void BannerContent::paintEvent(QPaintEvent*)
{
    const BannerColors colors = colorsOf(m_type);
    QPainter(this).fillRect(rect(), Theme::appearanceOf(this) == Appearance::Dark ? colors.dark : colors.light);
}

} // namespace ol

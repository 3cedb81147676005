/*
 * Builds the waiting room's view: a logo, the view of another controller below it, and a spinner
 * at the bottom. `create` refuses missing content and the constructor replaces a missing
 * customisation with a default one, so the later steps use both without a null check.
 * `didConstruct` makes the content a child and follows its title, `loadView` embeds its view, and
 * `teardownViewController` passes the end on to it.
 */
#include "session_base/client_window/OLWaitingRoomViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Embedding.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/theme/Theme.h"
#include "view_models/ui_base/OLCustomizationProperties.h"

namespace ol {

namespace ui {
namespace {

struct WaitingRoomFrame {
    OLImageView* logo = withWidth(withHeight(imageView(), Metric::HeroIcon), 4 * Metric::HeroIcon);
    QWidget* content = new QWidget;

    QWidget* root = Page{stretch, centered(logo),    space(Gap::Small),
                         content, space(Gap::Small), centered(spinner(Metric::LargeIcon)),
                         stretch}
                        .background(ColorRole::Window)
                        .minimumWidth(360);
};

} // namespace
} // namespace ui

std::shared_ptr<OLWaitingRoomViewController>
OLWaitingRoomViewController::create(std::shared_ptr<OLWaitingRoomContentViewControlling> contentViewController,
                                    std::shared_ptr<OLCustomizationProperties> customizationProperties)
{
    if (!contentViewController)
        return nullptr;
    return make<OLWaitingRoomViewController>(std::move(contentViewController), std::move(customizationProperties));
}

OLWaitingRoomViewController::OLWaitingRoomViewController(
    std::shared_ptr<OLWaitingRoomContentViewControlling> contentViewController,
    std::shared_ptr<OLCustomizationProperties> customizationProperties)
    : m_content(std::move(contentViewController))
    , m_customization(customizationProperties ? std::move(customizationProperties)
                                              : std::make_shared<OLCustomizationProperties>())
{
}

void OLWaitingRoomViewController::didConstruct()
{
    addChildViewController(m_content);
    observe(
        this, [this] { return m_content->title(); }, &OLWaitingRoomViewController::setTitle);
}

QWidget* OLWaitingRoomViewController::loadView()
{
    const ui::WaitingRoomFrame view;
    embedSubview(view.content, m_content->view());

    bindIcon(view.logo, [this] {
        const QIcon logo = m_customization->logoImage();
        return logo.isNull() ? icon(u"logo/mark"_s) : logo;
    });
    // Without custom properties the result is `nullopt`, not a pair of empty colours. If only one
    // of the two is set, the other is passed on as an invalid `QColor`.
    const auto colors = [this]() -> std::optional<CustomerColors> {
        if (!m_customization->hasCustomProperties())
            return std::nullopt;
        return CustomerColors{.background = m_customization->backgroundColor().value_or(QColor()),
                              .text = m_customization->textColor().value_or(QColor())};
    };
    // `root` is captured as a pointer of its own, since `view` ends with this method while the
    // widget lives on.
    bind(view.root, colors,
         [root = view.root](const std::optional<CustomerColors>& shown) { Theme::setCustomerColors(root, shown); });
    return view.root;
}

void OLWaitingRoomViewController::teardownViewController()
{
    m_content->teardownWaitingRoomContentViewController();
}

QSize OLWaitingRoomViewController::contentSizeForAvailableSize(QSize available) const
{
    // The smaller value wins on each side by itself: 1440 x 900 gives 520 x 340, and 400 x 900
    // gives 400 x 340.
    return available.boundedTo({520, 340});
}

} // namespace ol

#pragma once

#include "session_base/client_window/OLClientWindowContent.h"

#include <memory>

namespace ol {

class OLCustomizationProperties;

/// What a waiting room says, inside its frame.
class OLWaitingRoomContentViewControlling : public OLViewController {
public:
    /// The waiting room is going away.
    virtual void teardownWaitingRoomContentViewController() = 0;
};

/// Frames a waiting room with a logo and a sign of progress, in a customer's colours if there are any.
/// It has the title of its content.
class OLWaitingRoomViewController : public OLClientWindowContent {
public:
    /// Null without content. The customisation may be null.
    static std::shared_ptr<OLWaitingRoomViewController>
    create(std::shared_ptr<OLWaitingRoomContentViewControlling> contentViewController,
           std::shared_ptr<OLCustomizationProperties> customizationProperties);

    OLWaitingRoomViewController(std::shared_ptr<OLWaitingRoomContentViewControlling> contentViewController,
                                std::shared_ptr<OLCustomizationProperties> customizationProperties);

    void teardownViewController() override;
    QSize contentSizeForAvailableSize(QSize available) const override;

protected:
    void didConstruct() override;
    QWidget* loadView() override;

private:
    const std::shared_ptr<OLWaitingRoomContentViewControlling> m_content;
    const std::shared_ptr<OLCustomizationProperties> m_customization;
};

} // namespace ol

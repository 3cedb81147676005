#pragma once

#include "core_ui/controllers/OLViewController.h"

#include <QSize>

#include <memory>

namespace ol {

class OLFileTransferQueueCardViewModel;
class OLMessageBoxFactory;

/// The card of one operation in the transfer queue.
class OLFileTransferQueueCardCollectionViewItem : public OLViewController {
public:
    static constexpr QSize size{230, 100};

    OLFileTransferQueueCardCollectionViewItem(std::shared_ptr<OLFileTransferQueueCardViewModel> viewModel,
                                              std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    void cancel();

protected:
    QWidget* loadView() override;

private:
    const std::shared_ptr<OLFileTransferQueueCardViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

class OLFileTransferQueueCardCollectionViewItemFactory {
public:
    virtual ~OLFileTransferQueueCardCollectionViewItemFactory() = default;

    /// Null without a view model.
    virtual std::shared_ptr<OLViewController>
    queueCardViewControllerWithViewModel(std::shared_ptr<OLFileTransferQueueCardViewModel> viewModel) = 0;
};

class OLFileTransferQueueCardCollectionViewItemFactoryImpl : public OLFileTransferQueueCardCollectionViewItemFactory {
public:
    explicit OLFileTransferQueueCardCollectionViewItemFactoryImpl(
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory);

    std::shared_ptr<OLViewController>
    queueCardViewControllerWithViewModel(std::shared_ptr<OLFileTransferQueueCardViewModel> viewModel) override;

private:
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
};

} // namespace ol

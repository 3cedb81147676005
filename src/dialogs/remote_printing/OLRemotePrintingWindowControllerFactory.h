#pragma once

#include <memory>

namespace ol {

class OLRemotePrintingPrintActionViewModel;
class OLWindowController;

class OLRemotePrintingWindowControllerFactory {
public:
    virtual ~OLRemotePrintingWindowControllerFactory() = default;

    /// The window that asks what to do with a print job; null without a job. The caller shows it, usually as a sheet,
    /// and it keeps itself alive until it closes.
    virtual std::shared_ptr<OLWindowController>
    newPrintActionWindowControllerWithViewModel(std::shared_ptr<OLRemotePrintingPrintActionViewModel> viewModel) = 0;
};

class OLRemotePrintingWindowControllerFactoryImpl final : public OLRemotePrintingWindowControllerFactory {
public:
    std::shared_ptr<OLWindowController> newPrintActionWindowControllerWithViewModel(
        std::shared_ptr<OLRemotePrintingPrintActionViewModel> viewModel) override;
};

} // namespace ol

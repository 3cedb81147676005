#pragma once

#include "core_ui/bindings/Binder.h"

#include <QPointer>

#include <deque>
#include <memory>

namespace ol {

class OLRemotePrintingClientViewModel;
class OLRemotePrintingPrintActionViewModel;
class OLRemotePrintingWindowControllerFactory;
class OLViewController;
class OLWindow;

/// Asks about each print job of the remote computer, one at a time, in a sheet on the window of a view controller.
class PrintActionSheets : public Binder {
public:
    PrintActionSheets(std::shared_ptr<OLRemotePrintingClientViewModel> remotePrintingViewModel,
                      std::shared_ptr<OLRemotePrintingWindowControllerFactory> remotePrintingFactory,
                      OLViewController* viewController);
    ~PrintActionSheets() override;

protected:
    void didConstruct() override;

private:
    using PrintAction = std::shared_ptr<OLRemotePrintingPrintActionViewModel>;

    OLWindow* window() const;
    void showPrintActionWindowWithViewModel(const PrintAction& action);
    void showNextPrintActionSheet();
    void runPrintActionSheetWithViewModel(const PrintAction& action, OLWindow* parent);
    void watchSheetsOf(OLWindow* parent);
    void operationDidFinish();
    void sheetDidEnd();

    const std::shared_ptr<OLRemotePrintingClientViewModel> m_remotePrintingViewModel;
    const std::shared_ptr<OLRemotePrintingWindowControllerFactory> m_remotePrintingFactory;
    const QPointer<OLViewController> m_viewController;
    std::deque<PrintAction> m_cachedPrintActionViewModels;
    QMetaObject::Connection m_sheetEnds;
    /// The attached sheet is ours and the host is not done with its job, so its end does not make way for the next.
    bool m_awaitsOperation = false;
};

} // namespace ol

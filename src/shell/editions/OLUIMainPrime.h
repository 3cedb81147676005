#pragma once

#include "shell/editions/MainUserInterface.h"
#include "view_models/shell/files/DocumentViewModels.h"

#include <QStringList>

namespace ol {

class MainWindowMenuViewControllerFactory;

/// The main user interface of Prime, the full client. `OLUIMainFactoryPrime` makes it.
class OLUIMainPrime final : public MainUserInterface {
public:
    /// The kinds of file that it opens. A kind without a view model is not opened.
    struct Documents {
        std::shared_ptr<OLControlFileViewModel> controlFileViewModel;
        std::shared_ptr<OLPlayRecordingStartViewModel> playRecordingStartViewModel;
        std::shared_ptr<OLSessionReportingViewModel> sessionReportingViewModel;
        QStringList validRecordingExtensions;
        QStringList validControlFileExtensions;
        QStringList validSessionReportFileExtensions;
    };

    OLUIMainPrime(Dependencies dependencies,
                  std::shared_ptr<MainWindowMenuViewControllerFactory> mainMenuViewControllerFactory,
                  Documents documents);

    void activate(bool showMainWindow);
    /// Also has the unpacked session reports removed.
    void teardown() override;

    /// The host forwards a file that the system asks it to open. False if it could not be opened.
    bool openFile(const QString& path);

private:
    bool openControlFile(const QString& path);
    bool openSessionReport(const QString& path) const;

    const std::shared_ptr<MainWindowMenuViewControllerFactory> m_mainMenuViewControllerFactory;
    const Documents m_documents;
};

} // namespace ol

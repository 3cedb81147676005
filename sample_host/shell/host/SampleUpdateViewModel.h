#pragma once

#include "foundation/Object.h"
#include "view_models/shell/OLUpdateViewModel.h"

namespace ol::sample {

/// The first check finds a newer version. Once that is installed, checks find nothing.
class SampleUpdateViewModel : public Object, public OLUpdateViewModel {
public:
    /// Hands out this object.
    OLUpdateViewModelFactory factory();

    void checkForUpdate() override;
    void showUpdateDialog() override;
    void setWindow(int windowNumber) override { m_windowNumber = windowNumber; }

private:
    /// Null while the main window is not on the screen.
    QWidget* sheetParent() const;

    int m_windowNumber = 0;
    bool m_isUpToDate = false;
};

} // namespace ol::sample

#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "foundation/Observable.h"

#include <memory>

class QPainter;
class QRegion;

namespace ol {

/// Aids for whoever works on the drawing of remote screens.
struct OLClientViewDebugConfiguration {
    Observable<bool> outlinesRepaintedAreas;
};

/// Applies a debug configuration to the client view that it is given to.
class OLClientViewDebugConfigurationSetter {
public:
    explicit OLClientViewDebugConfigurationSetter(std::shared_ptr<OLClientViewDebugConfiguration> configuration);

    void paint(QPainter& painter, const QRegion& repainted) const;

private:
    const std::shared_ptr<OLClientViewDebugConfiguration> m_configuration;
};

class OLClientViewDebugWindowController : public OLDialogWindowController {
public:
    explicit OLClientViewDebugWindowController(std::shared_ptr<OLClientViewDebugConfiguration> configuration);

protected:
    QWidget* loadWindow() override;

private:
    const std::shared_ptr<OLClientViewDebugConfiguration> m_configuration;
};

} // namespace ol

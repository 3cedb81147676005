#pragma once

#include <QString>

#include <optional>

namespace ol {

/// The badge and the progress indicator on the application's icon.
class OLDockTileFacade {
public:
    virtual ~OLDockTileFacade() = default;

    /// The last value set.
    virtual std::optional<QString> badgeLabel() const = 0;
    /// None removes the badge.
    virtual void setBadgeLabel(const std::optional<QString>& label) = 0;

    /// Starts at 0, also when the indicator is shown already.
    virtual void showProgressIndicator() = 0;
    virtual void hideProgressIndicator() = 0;
    /// From 0 to 1. Ignored while no indicator is shown.
    virtual void setProgress(double fraction) = 0;
};

/// The dock tile of the current desktop. Releasing it takes its indicator away and leaves the badge.
class OLDockTileFacadeImpl : public OLDockTileFacade {
public:
    OLDockTileFacadeImpl() = default;
    ~OLDockTileFacadeImpl() override;
    Q_DISABLE_COPY_MOVE(OLDockTileFacadeImpl)

    std::optional<QString> badgeLabel() const override;
    void setBadgeLabel(const std::optional<QString>& label) override;
    void showProgressIndicator() override;
    void hideProgressIndicator() final;
    void setProgress(double fraction) override;

private:
    std::optional<QString> m_badgeLabel;
    bool m_showsProgress = false;
};

} // namespace ol

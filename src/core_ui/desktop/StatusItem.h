#pragma once

class QIcon;
class QMenu;
class QString;

namespace ol {

/// An icon with a menu that stays in sight while the application's windows are closed.
/// It comes from `Desktop::newStatusItem()` and goes away when it is destroyed.
class StatusItem {
public:
    virtual ~StatusItem() = default;

    virtual void setIcon(const QIcon& icon) = 0;
    /// Plain text. The application's name until it is set.
    virtual void setToolTip(const QString& text) = 0;
    /// The menu stays the caller's.
    virtual void setMenu(QMenu* menu) = 0;

    /// Whether the person at the computer can really see it, in a tray or in its stand-in window.
    virtual bool isShown() const = 0;
};

} // namespace ol

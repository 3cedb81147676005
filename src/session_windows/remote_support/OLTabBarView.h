#pragma once

#include <QTabBar>

#include <memory>

namespace ol {

class OLTabBarView;

class OLTabBarViewDelegate {
public:
    virtual ~OLTabBarViewDelegate() = default;

    virtual void tabBarViewDidSelectTab(OLTabBarView* tabBarView, const QString& identifier) = 0;
};

/// Tabs by identifier, with no pages. The delegate hears of every choice, also of the current tab, and nothing of
/// a tab that becomes current by being the first.
class OLTabBarView : public QTabBar {
    Q_OBJECT

public:
    explicit OLTabBarView(QWidget* parent = nullptr);

    void setDelegate(std::weak_ptr<OLTabBarViewDelegate> delegate);
    void addTabItem(const QString& title, const QString& identifier);

    /// Ignores an unknown identifier.
    void selectItemWithIdentifier(const QString& identifier);
    /// Only shows the tab as the current one, for a page that is on display already. False for an unknown identifier.
    bool markItemWithIdentifier(const QString& identifier);
    QString selectedIdentifier() const;

private:
    void reportSelection();

    std::weak_ptr<OLTabBarViewDelegate> m_delegate;
    bool m_isQuiet = false;
};

} // namespace ol

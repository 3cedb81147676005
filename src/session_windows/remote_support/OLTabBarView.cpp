#include "session_windows/remote_support/OLTabBarView.h"

#include "core_ui/controls/PlainText.h"

#include <QScopedValueRollback>

namespace ol {

OLTabBarView::OLTabBarView(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideRight);

    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!m_isQuiet)
            reportSelection();
    });
    // This comes before the change, so it adds only the click that changes nothing.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == currentIndex())
            reportSelection();
    });
}

void OLTabBarView::setDelegate(std::weak_ptr<OLTabBarViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

void OLTabBarView::addTabItem(const QString& title, const QString& identifier)
{
    const QScopedValueRollback quiet(m_isQuiet, true);
    setTabData(addTab(escapeMnemonics(title)), identifier);
}

void OLTabBarView::selectItemWithIdentifier(const QString& identifier)
{
    if (markItemWithIdentifier(identifier))
        reportSelection();
}

bool OLTabBarView::markItemWithIdentifier(const QString& identifier)
{
    for (int index = 0; index < count(); ++index) {
        if (tabData(index).toString() == identifier) {
            const QScopedValueRollback quiet(m_isQuiet, true);
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

QString OLTabBarView::selectedIdentifier() const
{
    return tabData(currentIndex()).toString();
}

void OLTabBarView::reportSelection()
{
    if (const auto delegate = m_delegate.lock())
        delegate->tabBarViewDidSelectTab(this, selectedIdentifier());
}

} // namespace ol

#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;

namespace ol {

namespace ui {
struct StatusItemView;
}

/// Carries a status item's icon and menu on a desktop that has no tray. It may be the only way to
/// reach the application, so the user cannot close it: trying to opens the menu, where Quit is.
class StatusItemWindow : public QWidget {
public:
    StatusItemWindow();
    ~StatusItemWindow() override;

    void setIcon(const QIcon& icon);
    void setText(const QString& text);
    void setMenu(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openMenu();

    std::unique_ptr<ui::StatusItemView> m_view;
    QPointer<QMenu> m_menu;
};

} // namespace ol

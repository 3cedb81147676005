#pragma once

#include <QMenuBar>
#include <QPointer>

namespace ol {

/// Shows the application's main menu and follows its changes. It takes no room while there is none.
class OLMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit OLMenuBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(QMenu* menu);

    QPointer<QMenu> m_menu;
};

} // namespace ol

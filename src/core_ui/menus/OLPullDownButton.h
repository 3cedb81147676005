#pragma once

#include "foundation/Callback.h"

#include <QToolButton>

#include <memory>

namespace ol {

class OLMenu;

/// A button with a fixed face that drops a menu; the face is not one of the menu's items.
/// Without a menu it has no chevron and is clicked like any button.
class OLPullDownButton : public QToolButton {
    Q_OBJECT

public:
    /// With an icon, the title is only the tooltip and the accessible name.
    explicit OLPullDownButton(const QString& title = {}, const QIcon& icon = {}, QWidget* parent = nullptr);

    void setFace(const QString& title, const QIcon& icon, bool showsTitleBesideIcon = false);
    void setBordered(bool bordered);

    std::shared_ptr<OLMenu> pullDownMenu() const { return m_menu; }
    void setPullDownMenu(std::shared_ptr<OLMenu> menu);
    /// Asked each time the button is about to pop up; its answer, also null, becomes the menu.
    void setMenuProvider(Callback<std::shared_ptr<OLMenu>()> provider);

    void popUp();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// A click never changes the checked state; whoever owns the button does.
    void nextCheckState() override {}

private:
    bool dropsMenu() const;
    QString shownTitle() const;
    int contentWidth() const;
    void paintPanel(QPainter& painter) const;

    QString m_title;
    std::shared_ptr<OLMenu> m_menu;
    Callback<std::shared_ptr<OLMenu>()> m_menuProvider;
    bool m_isBordered = true;
    bool m_isOpen = false;
};

} // namespace ol

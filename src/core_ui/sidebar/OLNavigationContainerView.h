#pragma once

#include "core_ui/controls/OLColoredView.h"

#include <QAbstractButton>

namespace ol {

/// The strip at a main window's edge: a sidebar above a footer. In a narrow window it has room for icons only.
/// `Theme::setAppearance` on it recolours both.
class OLNavigationContainerView : public OLColoredView {
    Q_OBJECT

public:
    OLNavigationContainerView(QWidget* sidebarContainer, QWidget* footer);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindow();
};

/// A button that is only a picture: the regular one where that fits, else the compact one.
class OLCompactButton : public QAbstractButton {
    Q_OBJECT

public:
    /// `name` is the tooltip and the accessible name.
    explicit OLCompactButton(const QString& name, QWidget* parent = nullptr);

    void setImages(const QIcon& regular, const QIcon& compact);
    const QIcon& regularImage() const { return m_regularImage; }
    const QIcon& compactImage() const { return m_compactImage; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_regularImage;
    QIcon m_compactImage;
};

} // namespace ol

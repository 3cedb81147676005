#pragma once

#include "core_ui/controls/OLAccountImageView.h"
#include "core_ui/theme/Roles.h"

#include <QAbstractButton>

#include <optional>

namespace ol {

/// One entry of the sidebar. Where there is no room for its title, it shows only its picture.
class SidebarButton : public QAbstractButton {
    Q_OBJECT

public:
    struct Face {
        QString title;
        QIcon image;
        /// Takes the image's place.
        std::optional<AccountImage> account;
        QString badgeText;
        bool isSelected = false;
    };

    SidebarButton();

    const Face& face() const { return m_face; }
    void setFace(const Face& face);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// A click changes nothing by itself: the sidebar decides what is selected.
    void nextCheckState() override {}

private:
    /// The ground drawn under the entry while it is selected, pressed or hovered.
    std::optional<ColorRole> highlightRole() const;
    bool isCompact() const;
    QRect pictureRect() const;
    QRect badgeRect() const;

    Face m_face;
};

} // namespace ol

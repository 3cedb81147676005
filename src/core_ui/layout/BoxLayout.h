#pragma once

#include "core_ui/layout/LayoutItem.h"

#include <QBoxLayout>

namespace ol::ui {

/// The layout behind every `Box`. Unlike Qt's, it does not spread its items out when none wants the spare room.
class BoxLayout : public QBoxLayout {
    Q_OBJECT

public:
    BoxLayout(Qt::Orientation orientation, QWidget* parent);

    void add(const Item& item);
    void setDefaultAlignment(Align alignment);
    /// Off, the items fill the box as they do in Qt's.
    void setPacks(bool packs);

    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    Qt::Orientation m_orientation;
    Align m_defaultAlignment = Align::Automatic;
    bool m_packs = true;
};

} // namespace ol::ui

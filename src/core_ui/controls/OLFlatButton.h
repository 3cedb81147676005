#pragma once

#include "core_ui/controls/Paint.h"

#include <QPushButton>

namespace ol {

/// A borderless button filled with a colour of its own, on which its title stays readable.
/// Without a colour it is the theme's flat button.
class OLFlatButton : public QPushButton {
    Q_OBJECT

public:
    explicit OLFlatButton(const QString& title = {}, QWidget* parent = nullptr);

    QColor color() const;
    void setColor(Paint color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_color;
};

} // namespace ol

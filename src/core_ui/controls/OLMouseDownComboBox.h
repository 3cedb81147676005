#pragma once

#include "foundation/Callback.h"

#include <QComboBox>

namespace ol {

/// An editable box without a list of its own: whoever shows one hears when it is asked for.
class OLMouseDownComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit OLMouseDownComboBox(const QString& placeholder = {}, QWidget* parent = nullptr);

    /// Runs for a left click anywhere in the box, and for the keys that open a list.
    void setMouseDownCallback(Callback<void()> callback) { m_mouseDownCallback = std::move(callback); }

    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Callback<void()> m_mouseDownCallback;
};

} // namespace ol

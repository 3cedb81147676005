/*
 * Declares a layout whose widgets share one area, where a layer either fills it and counts towards
 * the size, or is pinned to a place within it.
 */
#pragma once

#include <QLayout>

#include <vector>

namespace ol::ui {

/// Lays its widgets on top of one another. Hidden ones do not count towards its size.
class StackLayout : public QLayout {
public:
    explicit StackLayout(QWidget* parent);
    ~StackLayout() override;

    /// See `pinned`.
    void addPinned(QWidget* widget, Qt::Alignment position, int margin);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    // The caller owns the returned item; a bad index gives null.
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Layer {
        QLayoutItem* item;
        Qt::Alignment pin;
        int margin = 0;

        // Asked anew in each size query, so a layer counts again once it is shown.
        bool fills() const { return !pin && !item->isEmpty(); }
        QRect placeIn(const QRect& area, Qt::LayoutDirection direction) const;
    };

    std::vector<Layer> m_layers;
};

} // namespace ol::ui

#pragma once

#include <QStyledItemDelegate>

namespace ol {

class OLPartnerListOutlineViewImpl;

/// Paints the cells of an outline, and edits their names in place.
class PartnerRowDelegate : public QStyledItemDelegate {
public:
    explicit PartnerRowDelegate(OLPartnerListOutlineViewImpl* outline);

    /// Where the menu button of the cell with this frame stands.
    static QRect menuButtonRect(const QRect& frame);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    OLPartnerListOutlineViewImpl* m_outline;
};

} // namespace ol

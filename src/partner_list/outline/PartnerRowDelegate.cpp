/*
 * Draws a row of the outline as an image, a name, an attachment behind the name and a menu button,
 * and lets the name be edited in place. CellLayout works out where the name goes and how much of
 * it fits; paint and helpEvent both build one, so the tool tip follows the same cut as the
 * painting. Editing runs from createEditor through setEditorData to setModelData, where the new
 * name goes to the item as a request and the model argument is left alone.
 */
#include "partner_list/outline/PartnerRowDelegate.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/PlainText.h"
#include "core_ui/theme/Theme.h"
#include "foundation/CommonTexts.h"
#include "partner_list/outline/OLPLTableCellViews.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "partner_list/outline/OLPartnerListOutlineViewItemFormatter.h"
#include "partner_list/outline/PartnerTreeModel.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

namespace ol {
namespace {

constexpr int ImageSide = 18;
constexpr int AttachmentSide = 14;
constexpr int AttachmentOffset = 5;
/// More than any row has room for. Eliding lays out all that it is given.
constexpr int LongestShownName = 400;

// Carries its own formatter, so that the name is read in and written back through the same one.
struct NameEditor : QLineEdit {
    using QLineEdit::QLineEdit;
    OLPartnerListOutlineViewItemFormatter formatter;
};

// Centres the square on the height of the row: a side of 18 in a row of 24 leaves (24 - 18) / 2 =
// 3 pixels above it.
QRect squareAt(int left, const QRect& row, int side)
{
    return {left, row.top() + (row.height() - side) / 2, side, side};
}

/// The parts of a cell, left to right.
struct CellLayout {
    CellLayout(const OLPLBaseTableCellView& cell, const QRect& frame, bool emphasized)
        : content(OLPartnerListOutlineViewItemFormatter::attributedStringForObjectValue(cell.item->outlineValue(),
                                                                                        emphasized))
        , name(content.text.left(LongestShownName).simplified())
        , font(Theme::font(cell.textFieldStyle()))
        , textRect(frame.adjusted(cell.hasImage() ? ImageSide + Gap::Small : 0, 0, -Gap::Tiny, 0))
    {
        if (!cell.menuButtonHidden(emphasized))
            textRect.setRight(PartnerRowDelegate::menuButtonRect(frame).left());
        // Takes 5 + 14 = 19 pixels from the text before it is elided, so the attachment that
        // follows a long name still has room.
        if (!content.attachment.isNull())
            textRect.adjust(0, 0, -AttachmentOffset - AttachmentSide, 0);
        shownName = QFontMetrics(font).elidedText(name, Qt::ElideRight, textRect.width());
    }

    // Members are initialised in the order they stand here. The name is made from the content, so
    // the content has to stay above it.
    OLPartnerListOutlineViewItemFormatter::AttributedString content;
    QString name;
    QString shownName;
    QFont font;
    QRect textRect;
};

} // namespace

PartnerRowDelegate::PartnerRowDelegate(OLPartnerListOutlineViewImpl* outline)
    : QStyledItemDelegate(outline)
    , m_outline(outline)
{
}

QRect PartnerRowDelegate::menuButtonRect(const QRect& frame)
{
    // right() is the last pixel inside the frame, hence the + 1: a frame that starts at 0, 200
    // wide and 24 high, gives 199 + 1 - 24 = 176.
    return squareAt(frame.right() + 1 - frame.height(), frame, frame.height());
}

void PartnerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto cell = m_outline->cellAt(index);
    if (!cell)
        return;
    const bool emphasized = option.state & QStyle::State_Selected;
    const QRect& frame = option.rect;
    const CellLayout layout(*cell, frame, emphasized);

    cell->paintImage(*painter, squareAt(frame.left(), frame, ImageSide), option.palette, emphasized);

    // Receives the box that the drawn name really took. The attachment stands right behind that,
    // not at the far end of textRect.
    QRect written;
    painter->setFont(layout.font);
    painter->setPen(Theme::color(cell->textFieldColor(), option.palette));
    painter->drawText(layout.textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.shownName,
                      &written);
    layout.content.attachment.paint(painter, squareAt(written.right() + 1 + AttachmentOffset, frame, AttachmentSide));

    if (!cell->menuButtonHidden(emphasized))
        icon(u"more_horiz"_s)
            .paint(painter, menuButtonRect(frame) - QMargins(Gap::Tiny, Gap::Tiny, Gap::Tiny, Gap::Tiny));
}

QSize PartnerRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A large font may raise the row above rowHeight, but a small one does not lower it.
    return {0, std::max(OLPartnerListOutlineViewImpl::rowHeight, option.fontMetrics.height() + Gap::Tiny)};
}

bool PartnerRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView*, const QStyleOptionViewItem&,
                                   const QModelIndex& index)
{
    const auto cell = m_outline->cellAt(index);
    if (!cell || event->type() != QEvent::ToolTip)
        return false;
    const CellLayout layout(*cell, m_outline->frameOfCell(index), m_outline->selectionModel()->isSelected(index));
    // An empty text makes Qt hide a tip that is still open, so a name shown in full clears the tip
    // of the row before.
    QToolTip::showText(event->globalPos(), layout.shownName == layout.name ? QString() : plainToolTip(layout.name),
                       m_outline->viewport(), m_outline->visualRect(index));
    return true;
}

QWidget* PartnerRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The methods below cast to NameEditor without a check, so no other kind of editor may be made
    // here.
    auto* editor = new NameEditor(parent);
    editor->setAccessibleName(L10nGlobal::IDS_NAME);
    return editor;
}

void PartnerRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = static_cast<NameEditor*>(editor);
    // Once the user has typed, a refresh of the editor leaves the text as it is.
    if (const auto item = PartnerTreeModel::itemAt(index); item && !field->isModified())
        field->setText(field->formatter.editingStringForObjectValue(item->outlineValue()).value_or(QString()));
}

void PartnerRowDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const auto* field = static_cast<NameEditor*>(editor);
    if (const auto item = PartnerTreeModel::itemAt(index))
        item->outlineValue.request(field->formatter.getObjectValue(field->text()));
}

void PartnerRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    const auto cell = m_outline->cellAt(index);
    // The editor starts where the name does, past the image if there is one, and then Gap::Tiny
    // further left.
    const int textLeft = cell && cell->hasImage() ? ImageSide + Gap::Small : 0;
    editor->setGeometry(m_outline->frameOfCell(index).adjusted(textLeft - Gap::Tiny, 0, 0, 0));
}

} // namespace ol

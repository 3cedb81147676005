#pragma once

#include "core_ui/toolbar/OLToolbarItem.h"

#include <QWidget>

namespace ol {

/// A window's toolbar: give it to `OLWindow::setToolbar`. Items that do not fit move to an overflow menu.
/// Readers and actions belong to `owner`, as in a menu, so lambdas may capture `this`.
///
///     new OLToolbar(this, {
///         toolbarFlexibleSpace(),
///         {.identifier = u"update"_s, .label = IDS_UPDATE, .image = icon("update"),
///          .hidden = model.isUpToDate, .action = &Controller::showUpdateDialog},
///     });
class OLToolbar : public QWidget {
    Q_OBJECT

public:
    explicit OLToolbar(Object* owner, std::vector<OLToolbarItemParameter> items = {}, QWidget* parent = nullptr);

    /// In order, with the hidden ones and those in the overflow menu.
    QList<OLToolbarItem*> items() const { return m_items; }
    /// The first item with the identifier, or null.
    OLToolbarItem* item(const QString& identifier) const;

    OLToolbarItem* addItem(OLToolbarItemParameter parameter);
    OLToolbarItem* insertItem(qsizetype index, OLToolbarItemParameter parameter);
    /// Removes the first item with the identifier, if any, and deletes its view.
    void removeItem(const QString& identifier);

    QList<OLToolbarItem*> overflowItems() const { return m_overflowItems; }
    OLPullDownButton* overflowButton() const { return m_overflowButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// The side on which a line parts the bar from the content; the bottom by default.
    void setBorderEdge(Qt::Edge edge);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class OLToolbarItem;

    void itemsChanged();
    QList<OLToolbarItem*> presentItems() const;
    void arrange();
    void updateTabOrder();
    std::shared_ptr<OLMenu> makeOverflowMenu() const;

    ItemOwner m_owner;
    QList<OLToolbarItem*> m_items;
    QList<OLToolbarItem*> m_overflowItems;
    OLPullDownButton* m_overflowButton;
    Qt::Edge m_borderEdge = Qt::BottomEdge;
};

} // namespace ol

#pragma once

#include "core_ui/menus/ItemOwner.h"
#include "core_ui/toolbar/OLToolbarItemParameter.h"
#include "foundation/Observable.h"

#include <QWidget>

namespace ol {

class OLPullDownButton;
class OLToolbar;

/// A live item of an OLToolbar.
class OLToolbarItem : public QWidget {
    Q_OBJECT

public:
    const OLToolbarItemParameter& parameter() const { return m_parameter; }
    QString itemIdentifier() const { return m_parameter.identifier; }
    int tag() const { return m_parameter.tag; }
    int position() const { return m_parameter.position; }

    /// The item's one button, or its segments in order. Empty for the other types.
    QList<OLPullDownButton*> buttons() const { return m_buttons; }

    /// For a controller that drives its items by hand. The parameter's `enabled` must agree as well.
    void setItemEnabled(bool enabled);
    void setShowsAlternateImage(bool shows);

    /// Whether the parameter's `hidden` holds. An item in the overflow menu is not hidden in this sense.
    bool isItemHidden() const { return m_isItemHidden; }
    /// What a popover should point at: the item, or the overflow button while it stands in for it.
    QWidget* anchorView();
    /// The item as the overflow menu lists it.
    MenuEntries menuForm();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class OLToolbar;

    OLToolbarItem(ItemOwner owner, OLToolbarItemParameter parameter, OLToolbar* toolbar);

    QWidget* makeLabel();
    QWidget* makeButton(const OLToolbarItemParameter& button);
    MenuEntry menuFormOf(const OLToolbarItemParameter& button);
    bool isAvailable(const OLToolbarItemParameter& button) const;
    QIcon imageOf(const OLToolbarItemParameter& button) const;
    void perform(const OLToolbarItemParameter& button, QWidget* view);

    OLToolbar* m_toolbar;
    ItemOwner m_owner;
    const OLToolbarItemParameter m_parameter;
    QList<OLPullDownButton*> m_buttons;
    Observable<bool> m_isItemEnabled{true};
    Observable<bool> m_showsAlternateImage{false};
    bool m_isItemHidden = false;
};

} // namespace ol

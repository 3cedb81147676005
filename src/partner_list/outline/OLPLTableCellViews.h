#pragma once

#include "core_ui/theme/Roles.h"
#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"
#include "view_models/partner_list/outline/OLPLItemViewModel.h"

#include <QIcon>
#include <QImage>

#include <memory>
#include <optional>

class QPainter;
class QPalette;
class QRect;

namespace ol {

class AccountPictureCache;

enum class CellKind { Generic, Contact, Group };

CellKind cellKindOf(OLPLItemType type);

/// What one row shows. A cell is no widget: the outline keeps one for each row in view, and its delegate paints
/// them. `emphasized` means that the row is selected.
class OLPLBaseTableCellView : public Object {
public:
    explicit OLPLBaseTableCellView(std::shared_ptr<OLPLItemViewModel> item);

    const std::shared_ptr<OLPLItemViewModel> item;
    /// Whether the outline is editable.
    bool isEditable = false;
    bool isEditingSuspended = false;
    /// Gives the row a menu button.
    Callback<void()> showContextMenuCallback;

    bool menuButtonHidden(bool emphasized) const;
    bool textFieldEditable() const;
    ColorRole textFieldColor() const;
    void openMenu() const { showContextMenuCallback(); }

    virtual TypeStyle textFieldStyle() const { return TypeStyle::Body; }
    virtual bool hasImage() const { return false; }
    virtual void paintImage(QPainter&, const QRect&, const QPalette&, [[maybe_unused]] bool emphasized) const {}
    /// Reads every observable that the row's look depends on.
    virtual void readAppearance() const;
};

class OLPLGroupTableCellView : public OLPLBaseTableCellView {
public:
    using OLPLBaseTableCellView::OLPLBaseTableCellView;

    TypeStyle textFieldStyle() const override { return TypeStyle::Strong; }
};

/// A computer or a service case.
class OLPLGenericTableCellView : public OLPLBaseTableCellView {
public:
    using OLPLBaseTableCellView::OLPLBaseTableCellView;

    QIcon image(bool emphasized) const;

    bool hasImage() const override { return true; }
    void paintImage(QPainter& painter, const QRect& rect, const QPalette& palette, bool emphasized) const override;
};

class OLPLContactTableCellView : public OLPLBaseTableCellView, public OLPLItemDelegate {
public:
    OLPLContactTableCellView(std::shared_ptr<OLPLItemViewModel> item, std::shared_ptr<AccountPictureCache> pictures);

    /// Null until it has been loaded.
    QImage accountPicture() const;
    std::optional<ColorRole> indicatorColor() const;

    void updateAccountPictureWithAccountId(quint64 accountId, const std::optional<QString>& accountPictureURL) override;

    bool hasImage() const override { return true; }
    void paintImage(QPainter& painter, const QRect& rect, const QPalette& palette, bool emphasized) const override;
    void readAppearance() const override;

protected:
    void didConstruct() override;

private:
    const std::shared_ptr<AccountPictureCache> m_pictures;
    Observable<quint64> m_accountId;
    std::optional<QString> m_pictureURL;
};

} // namespace ol

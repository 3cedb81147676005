#pragma once

#include "core_ui/controls/Paint.h"
#include "partner_list/detail/ItemRequestViewController.h"

#include <QList>

#include <memory>

namespace ol {

class InPlaceEditor;
class OLMenu;

namespace ui {
struct OLPLDetailHeaderView;
}

/// The top of an item's pane: its picture, name and status, and the tools menu. The kinds of header add to it in
/// `viewDidLoad`, after calling this class's.
class OLPartnerListPopoverHeaderBaseViewController : public ItemRequestViewController {
public:
    OLPartnerListPopoverHeaderBaseViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                                                 std::shared_ptr<OLPLUtils> plUtils,
                                                 Callback<void()> closePopoverCallback = {});
    ~OLPartnerListPopoverHeaderBaseViewController() override;

    /// Saves what is being edited, if anything is.
    void commitTextFields();

    /// Runs whenever editing ends, also without saving.
    Callback<void()> commitCallback;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

    /// The requests that save the editors' texts as they are now. They are sent once the editors have closed.
    virtual Callback<void()> saveRequests() const { return {}; }

    OLPartnerListPopoverGeneralDataSource& general() const { return *m_dataSource->generalDataSource; }
    /// Nothing for an item that is offline or has no presence.
    Paint indicatorColor() const;

    void showPicture(QWidget* picture);
    /// Pictures the item by an icon of the catalogue, and shows its presence, if it has one, before its status.
    void showIcon(const QString& name, bool showsPresence = true);
    void showToolsButton();
    void showActionButtons();
    void appendView(QWidget* view);

    InPlaceEditor* displayNameEditor() const;
    /// All editors open together, if the name is editable, and are saved together.
    void addEditor(InPlaceEditor* editor);

    // These need a menu data source.
    void deleteItem();
    void showProperties();
    void assignServiceCase();

private:
    void renameBuddy(InPlaceEditor* focused);
    void endEditingBySaving(bool saves);
    void setEditing(bool editing);
    std::shared_ptr<OLMenu> createPopupMenu();

    const Callback<void()> m_closePopoverCallback;
    std::unique_ptr<ui::OLPLDetailHeaderView> m_view;
    QList<InPlaceEditor*> m_editors;
    bool m_isEditing = false;
};

} // namespace ol

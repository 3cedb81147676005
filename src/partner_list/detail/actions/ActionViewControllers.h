#pragma once

#include "partner_list/detail/ItemRequestViewController.h"

#include <memory>

namespace ol {

namespace ui {
struct OLPartnerListPopoverButtonActionView;
struct OLPartnerListPopoverTableActionView;
} // namespace ui

/// The table of ways to connect. It needs a connection data source.
class OLPartnerListPopoverTableActionViewController : public ItemRequestViewController {
public:
    OLPartnerListPopoverTableActionViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                                                  std::shared_ptr<OLPLUtils> plUtils);
    ~OLPartnerListPopoverTableActionViewController() override;

    /// Runs before the chosen action.
    Callback<void()> closePopoverCallback;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void updateView(const QList<OLPartnerListPopoverTableAction>& actions);
    void actionTableViewClick(int row);
    void performTableAction(OLPartnerListPopoverTableAction::Kind kind);
    void moveItemsAction();

    std::unique_ptr<ui::OLPartnerListPopoverTableActionView> m_view;
};

/// The row of buttons in a header. It needs a connection data source.
class OLPartnerListPopoverButtonActionViewController : public ItemRequestViewController {
public:
    OLPartnerListPopoverButtonActionViewController(std::shared_ptr<OLPartnerListPopoverDataSource> dataSource,
                                                   std::shared_ptr<OLPLUtils> plUtils);
    ~OLPartnerListPopoverButtonActionViewController() override;

    /// Runs before each button's request.
    Callback<void()> commitHeaderTextfieldsCallback;
    /// Runs after it, unless the user has assigned a case to themselves.
    Callback<void()> closePopoverCallback;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    enum class Afterwards { ClosePopover, StayOpen };

    void bindButton(QAbstractButton* button, const Reader<OLPartnerListPopoverButtonState>& state,
                    Callback<void()> request, Afterwards afterwards = Afterwards::ClosePopover);
    void actionSendFile();

    std::unique_ptr<ui::OLPartnerListPopoverButtonActionView> m_view;
};

} // namespace ol

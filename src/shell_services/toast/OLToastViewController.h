#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/theme/Roles.h"

#include <QIcon>

#include <memory>
#include <optional>

namespace ol {

class OLToastViewModel;

namespace ui {
struct OLToastView;
}

/// Shows how a connection that is being made is getting on, as a small coloured card.
class OLToastViewController : public OLViewController {
public:
    explicit OLToastViewController(std::shared_ptr<OLToastViewModel> viewModel);
    ~OLToastViewController() override;

    // Each can be observed.
    QString toastTitle() const;
    QString toastMessage() const;
    QIcon toastImage() const;
    std::optional<ColorRole> toastColor() const;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<OLToastViewModel> m_viewModel;
    std::unique_ptr<ui::OLToastView> m_view;
};

} // namespace ol

#include "main_window_pages/placeholder/OLOfflineViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "main_window_pages/placeholder/PlaceholderTexts.h"
#include "view_models/main_window_pages/placeholder/OLGlobalAccountStateViewModel.h"

namespace ol {

namespace ui {

struct OLOfflineView {
    OLSpinner* progress = spinner();
    QLabel* activity = caption();

    OLEmptyStateView* root = emptyState({}, {}, {}, {Row{centered(progress), activity}});
};

} // namespace ui

namespace {

struct OLOfflineViewStateRepresentation {
    QString glyph;
    QString title;
    QString hint;
    QString activity;
    bool animate = false;
};

OLOfflineViewStateRepresentation representationOf(OLGlobalAccountState state)
{
    using namespace L10nGlobal;
    switch (state) {
    case OLGlobalAccountState::StartingUp:
        return {u"cloud_queue"_s, IDS_ACCOUNT_CONNECTIVITY_STARTUP, IDS_COMMON_PLEASE_WAIT, {}, true};
    case OLGlobalAccountState::Offline:
        return {u"cloud_off"_s, IDS_ACCOUNT_CONNECTIVITY_OFFLINE, IDS_ACCOUNT_CONNECTIVITY_CHECK_HINT,
                IDS_ACCOUNT_CONNECTIVITY_RECONNECTING, true};
    case OLGlobalAccountState::NoAccount:
    case OLGlobalAccountState::SignedIn:
        break;
    }
    return {};
}

} // namespace

OLOfflineViewController::OLOfflineViewController(std::shared_ptr<OLGlobalAccountStateViewModel> viewModel)
    : m_viewModel(std::move(viewModel))
{
}

OLOfflineViewController::~OLOfflineViewController() = default;

QWidget* OLOfflineViewController::loadView()
{
    m_view = std::make_unique<ui::OLOfflineView>();
    return m_view->root;
}

void OLOfflineViewController::viewDidLoad()
{
    bind(m_view->root, m_viewModel->accountState, [this](OLGlobalAccountState state) {
        const OLOfflineViewStateRepresentation shown = representationOf(state);
        m_view->root->setIcon(icon(shown.glyph, ColorRole::TertiaryText));
        m_view->root->setHeading(shown.title);
        m_view->root->setText(shown.hint);
        m_view->activity->setText(shown.activity);
        m_view->activity->setHidden(shown.activity.isEmpty());
        m_view->progress->setVisible(shown.animate);
    });
}

} // namespace ol

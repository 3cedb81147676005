#include "dialogs/auto_update/OLPreferencesAutoUpdateWindowController.h"

#include "core_ui/bindings/Editing.h"
#include "dialogs/auto_update/OLPreferencesAutoUpdateWindow.h"
#include "foundation/NotificationCenter.h"

namespace ol {

OLPreferencesAutoUpdateWindowController::OLPreferencesAutoUpdateWindowController(
    std::shared_ptr<OLAutoUpdateSettingsAdapter> settingsAdapter)
    : m_settingsAdapter(std::move(settingsAdapter))
    , m_viewModel(m_settingsAdapter->preferencesViewModel)
{
}

OLPreferencesAutoUpdateWindowController::~OLPreferencesAutoUpdateWindowController() = default;

void OLPreferencesAutoUpdateWindowController::closeDialogOK()
{
    commitEditing();
    m_settingsAdapter->applyWithViewModel(*m_viewModel);
    NotificationCenter::post(ReloadAutoUpdateConfigNotification);
    OLDialogWindowController::closeDialogOK();
}

void OLPreferencesAutoUpdateWindowController::closeDialogCancel()
{
    // Text still being typed would otherwise be written after the revert, as its field loses the focus.
    commitEditing();
    m_viewModel->revert();
    OLDialogWindowController::closeDialogCancel();
}

QWidget* OLPreferencesAutoUpdateWindowController::loadWindow()
{
    window()->setTitle(L10nGlobal::IDS_AUTOUPDATE_TITLE);
    window()->setContentWidth(ui::OLPreferencesAutoUpdateWindow::width);
    m_view = std::make_unique<ui::OLPreferencesAutoUpdateWindow>();
    return m_view->root;
}

void OLPreferencesAutoUpdateWindowController::windowDidLoad()
{
    OLPreferencesAutoUpdateViewModel& settings = *m_viewModel;
    const auto bindPopUp = [this](QComboBox* box, Reader<QStringList> choices, TwoWay<int> chosen,
                                  Reader<bool> enabled) {
        bindItems(box, std::move(choices));
        bindIndex(box, std::move(chosen));
        bindEnabled(box, std::move(enabled));
    };
    bindPopUp(m_view->updateMode, settings.updateModes, settings.updateMode, settings.updateModeEnabled);
    bindPopUp(m_view->updateChannel, settings.updateChannels, settings.updateChannel, settings.updateChannelEnabled);
    bindPopUp(m_view->updateCheckInterval, settings.updateCheckIntervals, settings.updateCheckInterval,
              settings.updateCheckIntervalEnabled);
    bindVisible(m_view->enforcedNote, [&settings] {
        return !settings.updateModeEnabled() || !settings.updateChannelEnabled()
               || !settings.updateCheckIntervalEnabled();
    });

    bindValue(m_view->timeUntilIdle,
              {[&settings] { return int(settings.timeUntilIdle.get().count()); },
               [&settings](int minutes) { settings.timeUntilIdle.request(std::chrono::minutes(minutes)); }});
    bindText(m_view->address, settings.urlString);
    bindChecked(m_view->showStatusWindow, settings.showStatusWindow);

    bindEnabled(m_view->revertButton, [&settings] { return settings.isModified(); });
    onClick(m_view->revertButton, [&settings] { settings.revert(); });
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

} // namespace ol

/*
 * Runs the dialog for the wake-on-LAN settings: none, a public address, or a list of neighbours.
 * The values live in the view model and the widgets are bound to them. A change to the neighbours
 * copies the list, alters the copy and requests it as the new value, and the table rows are built
 * from that value. OK commits open edits, has the view model check the settings, tells or asks the
 * user if needed, then applies and closes. Cancel commits too, but then discards.
 */
#include "dialogs/network_settings/OLWakeOnLanSettingsWindowController.h"

#include "core_ui/bindings/Editing.h"
#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/lists/ListModel.h"
#include "dialogs/network_settings/OLWakeOnLanSettingsWindow.h"
#include "foundation/Addresses.h"
#include "foundation/MainQueue.h"
#include "foundation/OLIDFormatter.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

namespace ol {

namespace {

/// A neighbour is known by its place in the list, so that it stays selected while its identifier is edited.
struct NeighborRow {
    int index = 0;
    QString orvalinkID;

    // Two neighbours with the same identifier, or two empty ones, still count as different rows,
    // because only the place is compared.
    bool operator==(const NeighborRow& other) const { return index == other.index; }
};

class OLWakeOnLanSettingsWindowController final : public OLDialogWindowController {
public:
    OLWakeOnLanSettingsWindowController(std::shared_ptr<OLWakeOnLanSettingsViewModel> viewModel,
                                        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_messageBoxFactory(std::move(messageBoxFactory))
    {
    }

    void closeDialogOK() override
    {
        // Keeps the controller alive to the end of the method, since confirmSettings may wait for
        // a modal sheet and the other owners could let go of it meanwhile.
        const auto self = sharedFrom(this);
        commitEditing();
        if (confirmSettings()) {
            m_viewModel->applySettings();
            OLDialogWindowController::closeDialogOK();
        }
    }

    void closeDialogCancel() override
    {
        // Text still being typed would otherwise be written after the discard, as its field loses the focus.
        commitEditing();
        m_viewModel->discardSettings();
        OLDialogWindowController::closeDialogCancel();
    }

private:
    QWidget* loadWindow() override
    {
        window()->setTitle(L10nGlobal::IDS_WOL_TITLE);
        window()->setContentWidth(ui::OLWakeOnLanSettingsWindow::width);
        m_view = std::make_unique<ui::OLWakeOnLanSettingsWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        // A click only requests a mode. The visible view follows the view model's value through
        // the observer below, not the click itself.
        bindChoice<OLWolType>(
            {{m_view->noWolButton, OLWolType::None},
             {m_view->publicAddressButton, OLWolType::PublicAddress},
             {m_view->neighborsButton, OLWolType::Neighbors}},
            {[this] { return mode(); }, [this](OLWolType chosen) { m_viewModel->wakeOnLanMode.request(chosen); }});
        // The first view is shown without animation; later changes of the mode are animated.
        showCurrentMode(false);
        observeChanges(this, m_viewModel->wakeOnLanMode, [this] { showCurrentMode(true); });

        bindText(m_view->addressTextField, m_viewModel->wakeOnLanIP);
        bindFormatted(m_view->portTextField, m_viewModel->wakeOnLanPort, portFormatter());
        bindChecked(m_view->automaticDetection, m_viewModel->wakeOnLanAutomaticDetection);
        bindNeighbors();

        onClick(m_view->infoLink, [] { openInfoLink(); });
        setDialogButtons(m_view->okButton, m_view->cancelButton);
    }

    // Turns a type that has no button here into None, so that the radio buttons and the visible
    // view agree whatever the view model holds.
    OLWolType mode() const
    {
        const OLWolType type = m_viewModel->wakeOnLanMode.get();
        return type == OLWolType::PublicAddress || type == OLWolType::Neighbors ? type : OLWolType::None;
    }

    void showCurrentMode(bool animated)
    {
        QWidget* view = m_view->noWolView;
        if (mode() == OLWolType::PublicAddress)
            view = m_view->publicAddressView;
        else if (mode() == OLWolType::Neighbors)
            view = m_view->orvalinkIDView;
        m_view->viewCrossfader->showView(view, animated);
    }

    static void openInfoLink()
    {
        const QUrl address = Addresses::current().onWebsite(L10nGlobal::IDS_HOMEPAGE_WAKE_ON_LAN_HELP_LINK);
        if (address.isValid())
            Desktop::current().openURL(address);
    }

    // The neighbours.

    void bindNeighbors()
    {
        m_neighbors.bindContent([this] {
            QList<NeighborRow> rows;
            // The size before the append is the new row's index: the first neighbour gets 0, the
            // second 1. Editing and removing rely on these indexes matching the places in the view
            // model's list.
            for (const WOLData& neighbor : m_viewModel->wakeOnLanNeighbors.get())
                rows.append({int(rows.size()), neighbor.orvalinkID});
            return rows;
        });
        m_view->idTableView->setListModel(&m_neighbors);
        // Later, since the table is still busy with the click or key that selects.
        on(m_neighbors.selectionModel(), &QItemSelectionModel::selectionChanged,
           [this] { dispatchAsync(this, [this] { editSelectionIfEmpty(); }); });

        onClick(m_view->addButton, [this] { addNeighbor(); });
        onClick(m_view->removeButton, [this] { removeNeighbor(); });
        bindEnabled(m_view->removeButton, [this] { return m_neighbors.hasSelection(); });
    }

    // Opens the editor on the selected row if its identifier is empty, and tells whether it did.
    // As it also runs after a change of selection, a row that was just added goes straight into
    // editing.
    bool editSelectionIfEmpty()
    {
        const auto selected = m_neighbors.selectedItem();
        if (!selected || !selected->orvalinkID.isEmpty())
            return false;
        m_view->idTableView->editCell(selected->index);
        return true;
    }

    void addNeighbor()
    {
        // No edit may be open while the selected row is tested and the list is copied, or the
        // edited text could be missing from the copy and be lost with the request.
        m_view->idTableView->endEditing();
        // An empty row is still waiting for its identifier, so it is edited again instead of
        // adding a second empty one.
        if (editSelectionIfEmpty())
            return;

        const QList<WOLData> neighbors = m_viewModel->wakeOnLanNeighbors.get();
        m_viewModel->wakeOnLanNeighbors.request(neighbors + QList{WOLData{}});
        // Selects the new row only if the request made the list grow. With two neighbours before,
        // the count is now 3 and row 2 is selected, which in turn opens its editor.
        if (m_neighbors.count() > neighbors.size())
            m_neighbors.selectRows({m_neighbors.count() - 1});
    }

    void removeNeighbor()
    {
        // An edit that ended after the removal would write to an outdated index: once row 0 of
        // three is gone, index 2 lies past the end of the list.
        m_view->idTableView->endEditing();
        if (const auto selected = m_neighbors.selectedItem()) {
            QList<WOLData> neighbors = m_viewModel->wakeOnLanNeighbors.get();
            neighbors.removeAt(selected->index);
            m_viewModel->wakeOnLanNeighbors.request(neighbors);
        }
    }

    // Stores an edited identifier. The row's index is used as it is, so it has to be a place in
    // the present list; that is why adding and removing end an open edit first.
    void setNeighborID(const NeighborRow& row, const QString& orvalinkID)
    {
        QList<WOLData> neighbors = m_viewModel->wakeOnLanNeighbors.get();
        // simplified() turns tabs and line breaks into single spaces and trims the ends, then
        // remove() drops the spaces that are left: " 123  456 789 " is stored as "123456789".
        neighbors[row.index].orvalinkID = orvalinkID.simplified().remove(u' ');
        m_viewModel->wakeOnLanNeighbors.request(neighbors);
    }

    // Confirming.

    /// Whether to apply, after telling or asking the user whatever the view model's check calls for.
    bool confirmSettings()
    {
        switch (m_viewModel->canApplySettings()) {
        case OLWolCheckResult::IncorrectData:
            showMessageBox(L10nGlobal::IDS_WAKE_ON_LAN_INCORRECT_DATA_TEXT);
            return false;
        case OLWolCheckResult::NotAdministrator:
            // This one only informs the user; the settings are applied all the same.
            showMessageBox(L10nGlobal::IDS_WOL_SYSTEM_PREFERENCES_NOT_ADMIN);
            return true;
        case OLWolCheckResult::SystemSettingIsOff:
            if (!userAgreesTo(L10nGlobal::IDS_WOL_SYSTEM_PREFERENCES))
                return false;
            // Has to be requested before closeDialogOK goes on to applySettings, which follows as
            // soon as this method returns true.
            m_viewModel->forceApply.request(true);
            return true;
        // Any other result lets the settings through without a message.
        default:
            return true;
        }
    }

    void showMessageBox(const QString& message)
    {
        // Without a loaded window there is nothing to attach the sheet to, so the message is
        // dropped. The result of confirmSettings stays the same.
        if (isWindowLoaded())
            m_messageBoxFactory->newMessageBoxWithTitle(L10nGlobal::IDS_WOL_TITLE, message)
                ->showMessageBoxModalAsSheet(window());
    }

    bool userAgreesTo(const QString& question)
    {
        // With no window nobody can be asked, and that counts as a refusal: closeDialogOK then
        // neither applies the settings nor closes.
        if (!isWindowLoaded())
            return false;
        const auto box = m_messageBoxFactory->newMessageBoxWithTitle(L10nGlobal::IDS_WOL_TITLE, question);
        box->setDefaultButtonTitleType(ButtonTitleType::Continue);
        box->setAlternateButtonTitleType(ButtonTitleType::Cancel);
        // A question that was taken away unanswered is no consent to change the system's settings.
        return box->showMessageBoxModalAsSheet(window()) == MessageBoxResult::Default;
    }

    const std::shared_ptr<OLWakeOnLanSettingsViewModel> m_viewModel;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;
    // The table has one column. It shows the identifier as validateID returns it, while the test
    // for an empty row looks at the stored one. Edits go back through setNeighborID.
    ListModel<NeighborRow> m_neighbors{{
        {.text = [](const NeighborRow& row) { return OLIDFormatter::validateID(row.orvalinkID); },
         .edit = [this](const NeighborRow& row, const QString& text) { setNeighborID(row, text); }},
    }};
    std::unique_ptr<ui::OLWakeOnLanSettingsWindow> m_view;
};

} // namespace

OLWakeOnLanSettingsWindowControllerFactory::OLWakeOnLanSettingsWindowControllerFactory(
    OLWakeOnLanSettingsViewModelFactory viewModelFactory, std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
{
}

std::shared_ptr<OLWindowController> OLWakeOnLanSettingsWindowControllerFactory::newWindowController()
{
    auto viewModel = m_viewModelFactory.newWakeOnLanSettingsViewModel();
    // Without a view model there is no dialog, and the caller gets null.
    return viewModel ? make<OLWakeOnLanSettingsWindowController>(std::move(viewModel), m_messageBoxFactory) : nullptr;
}

} // namespace ol

#include "partner_list/dialogs/OLPartnerListShareGroupViewController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLViewContainerWindowController.h"
#include "core_ui/desktop/Desktop.h"
#include "core_ui/menus/OLMenu.h"
#include "foundation/Addresses.h"
#include "partner_list/dialogs/DialogHeader.h"
#include "partner_list/dialogs/OLPartnerListSelectWithTitleViewController.h"
#include "partner_list/dialogs/PartnerDialogTexts.h"
#include "partner_list/dialogs/SelectionLimitMessage.h"
#include "partner_list/dialogs/ShareTableView.h"

namespace ol {

struct ui::OLPartnerListShareGroupView {
    static constexpr QSize smallestTable{480, 240};

    OLPartnerListShareGroupView() { root->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding); }

    QLabel* dialogTitle = title();
    ShareTableView* tableView = withMinimumSize(new ShareTableView, smallestTable.width(), smallestTable.height());
    QPushButton* addButton = button(L10nGlobal::IDS_ADD, u"person_add"_s);
    QPushButton* removeButton = button(L10nGlobal::IDS_REMOVE);
    QPushButton* infoButton = linkButton(L10nGlobal::IDS_SHARE_GROUP_PERMISSION_INFO);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_SAVE);

    QWidget* root =
        Page{
            dialogHeader(u"folder_shared"_s, dialogTitle),
            grow(Column{grow(tableView), Row{addButton, removeButton, stretch, infoButton}}),
            ButtonRow{cancelButton, okButton},
        }
            .gap(Gap::Large);
};

namespace {

QString nameOf(const std::shared_ptr<OLPartnerListShareEntry>& entry)
{
    return entry->entityName();
}

QString permissionOf(const std::shared_ptr<OLPartnerListShareEntry>& entry)
{
    return entry->selectedPermission().title;
}

void permissionInfo()
{
    Desktop::current().openURL(Addresses::current().onWebsite(L10nGlobal::IDS_HOMEPAGE_LINK_PERMISSION_INFO));
}

} // namespace

OLPartnerListShareGroupViewController::OLPartnerListShareGroupViewController(
    std::shared_ptr<OLPartnerListShareDataSource> dataSource,
    std::shared_ptr<OLAccountPictureLoaderFactory> accountPictureLoaderFactory,
    std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
    : m_dataSource(std::move(dataSource))
    , m_accountPictureLoaderFactory(std::move(accountPictureLoaderFactory))
    , m_messageBoxFactory(std::move(messageBoxFactory))
    , m_entities({
          {.title = m_dataSource->nameColumnHeader,
           .text = nameOf,
           .icon = [](const Entry&) { return icon(u"person"_s); },
           .toolTip = nameOf},
          {.title = m_dataSource->permissionColumnHeader,
           .text = permissionOf,
           .width = ShareTableView::permissionColumnWidth},
      })
{
    observe(this, m_dataSource->title, &OLViewController::setTitle);
}

OLPartnerListShareGroupViewController::~OLPartnerListShareGroupViewController() = default;

QWidget* OLPartnerListShareGroupViewController::loadView()
{
    m_view = std::make_unique<ui::OLPartnerListShareGroupView>();
    return m_view->root;
}

void OLPartnerListShareGroupViewController::viewDidLoad()
{
    m_entities.setOrder({compareBy(nameOf)});
    m_entities.bindContent(m_dataSource->entities);
    m_entities.followItems();
    m_view->tableView->setListModel(&m_entities);
    m_view->tableView->openPermissions = weakCallback(this, &OLPartnerListShareGroupViewController::openPermissionMenu);

    bindText(m_view->dialogTitle, m_dataSource->title);
    bindEnabled(m_view->removeButton, [this] { return m_entities.hasSelection(); });
    onClick(m_view->addButton, &OLPartnerListShareGroupViewController::onButtonAdd);
    onClick(m_view->removeButton, &OLPartnerListShareGroupViewController::onButtonRemove);
    onClick(m_view->infoButton, permissionInfo);
    setDialogButtons(m_view->okButton, m_view->cancelButton);
}

void OLPartnerListShareGroupViewController::closeDialogOK()
{
    m_dataSource->saveChanges(weakCallback(
        this, [this](OLPartnerListShareDataSource&) { OLPartnerListBaseViewController::closeDialogOK(); }));
}

void OLPartnerListShareGroupViewController::onButtonAdd()
{
    const auto selectDataSource = m_dataSource->selectDataSource();
    if (!selectDataSource || !window())
        return;

    const auto picker = make<OLPartnerListSelectWithTitleViewController>(
        selectDataSource, m_accountPictureLoaderFactory, m_dataSource->addEntityControllerTitle,
        /*searchEnabled=*/true);
    picker->okButtonText.set(L10nGlobal::IDS_ADD);
    picker->setInvalidSelectionCallback(
        weakCallback(this, [this](quint64 excess) { showSelectionLimitMessage(*m_messageBoxFactory, excess); }));

    window()->olBeginSheet(make<OLViewContainerWindowController>(picker),
                           weakCallback(this, [this, picker](DialogResult result) {
                               if (result != DialogResult::OK)
                                   return;
                               for (const auto& item : picker->selectedItems())
                                   m_dataSource->addItem(item);
                           }));
}

void OLPartnerListShareGroupViewController::onButtonRemove()
{
    for (const Entry& entry : m_entities.selectedItems())
        m_dataSource->removeEntry(entry);
}

void OLPartnerListShareGroupViewController::openPermissionMenu(int row, const QPoint& position)
{
    const Entry entry = m_entities.itemAt(row).value_or(nullptr);
    if (!entry)
        return;

    // The choice goes to the selected rows, which must not be others than the one that was opened.
    if (!m_entities.selectedItems().contains(entry))
        m_entities.selectRows({row});

    MenuEntries choices;
    for (const OLPartnerListShareEntryPermission& choice : entry->permissions()) {
        choices.push_back({.title = choice.title,
                           .checked = choice.permission == entry->selectedPermission().permission,
                           .action = [this, entry, choice] { changePermission(entry, choice); }});
    }
    makeMenu(this, std::move(choices))->popUp(position);
}

void OLPartnerListShareGroupViewController::changePermission(const Entry& editingEntry,
                                                             const OLPartnerListShareEntryPermission& choice)
{
    // It may have been removed while its menu was open.
    const QList<Entry> selected = m_entities.selectedItems();
    if (!selected.contains(editingEntry))
        return;

    editingEntry->selectedPermission.request(choice);
    const int permission = editingEntry->selectedPermission().permission;
    for (const Entry& entry : selected)
        entry->changePermission(permission);
}

} // namespace ol

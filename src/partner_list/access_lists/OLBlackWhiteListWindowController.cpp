#include "partner_list/access_lists/OLBlackWhiteListWindowController.h"

#include "core_ui/assets/Assets.h"
#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/lists/ListModel.h"
#include "foundation/OLIDFormatter.h"
#include "partner_list/access_lists/OLBlackWhiteListSelectWindowController.h"
#include "partner_list/access_lists/OLBlackWhiteListWindow.h"
#include "partner_list/dialogs/OLPartnerListAssignLocalComputerWindowController.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <algorithm>

namespace ol {

using namespace L10nGlobal;

namespace {

using ListEntry = OLBlackWhiteListEntry;
using ListType = OLBlackWhiteListType;

QString textOf(const ListEntry& entry)
{
    return entry.entryType == OLBlackWhiteListEntryType::OrvalinkID ? OLIDFormatter::validateID(entry.name)
                                                                    : entry.name;
}

QIcon iconOf(const ListEntry& entry)
{
    switch (entry.entryType) {
    case OLBlackWhiteListEntryType::OrvalinkID:
        return icon(u"desktop_windows"_s);
    case OLBlackWhiteListEntryType::Company:
        return icon(u"business"_s);
    default:
        return icon(u"person"_s);
    }
}

class OLBlackWhiteListWindowController final : public OLDialogWindowController {
public:
    OLBlackWhiteListWindowController(
        std::shared_ptr<OLBlackWhiteListViewModel> viewModel,
        OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory,
        std::shared_ptr<OLBlackWhiteListSelectWindowControllerFactory> selectWindowControllerFactory,
        std::shared_ptr<OLMessageBoxFactory> messageBoxFactory)
        : m_viewModel(std::move(viewModel))
        , m_consoleLauncherViewModelFactory(std::move(consoleLauncherViewModelFactory))
        , m_selectWindowControllerFactory(std::move(selectWindowControllerFactory))
        , m_messageBoxFactory(std::move(messageBoxFactory))
        , m_listType(m_viewModel->isBlackListUsed.get() ? ListType::BlackList : ListType::WhiteList)
        , m_applyOnMeetings(m_viewModel->isAppliedToMeetings.get())
        , m_blackList(m_viewModel->blackList)
        , m_whiteList(m_viewModel->whiteList)
    {
    }

    void closeDialogOK() override
    {
        if (isWhiteList() && m_whiteList().isEmpty()) {
            m_messageBoxFactory->newMessageBoxWithTitle(IDS_ERROR, IDS_WHITELIST_WARNING_TEXT)->showMessageBoxModal();
            return;
        }
        m_viewModel->updateWithBlackList(m_blackList(), m_whiteList());
        m_viewModel->isBlackListUsed.request(!isWhiteList());
        m_viewModel->isAppliedToMeetings.request(m_applyOnMeetings());
        m_viewModel->logout();
        OLDialogWindowController::closeDialogOK();
    }

    void closeDialogCancel() override
    {
        m_viewModel->logout();
        OLDialogWindowController::closeDialogCancel();
    }

private:
    QWidget* loadWindow() override
    {
        window()->setTitle(IDS_BLACK_WHITE_LIST_TITLE);
        window()->setContentWidth(ui::OLBlackWhiteListWindow::width);
        m_view = std::make_unique<ui::OLBlackWhiteListWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        bindChoice<ListType>(
            {{m_view->blackListButton, ListType::BlackList}, {m_view->whiteListButton, ListType::WhiteList}},
            m_listType);
        bindChecked(m_view->applyOnMeetings, m_applyOnMeetings);
        bindText(m_view->listLabel, [this] { return listLabel(); });
        bind(
            m_view->table, [this] { return listLabel(); }, &QWidget::setAccessibleName);

        m_rows.setOrder({compareBy(&ListEntry::name)});
        m_rows.bindContent([this] { return listContent().get(); });
        m_view->table->setListModel(&m_rows);
        m_view->table->setSelectionMode(QAbstractItemView::ExtendedSelection);

        bindVisible(m_view->enforcedNote, m_viewModel->areSettingsEnforced);
        bindDisabled(m_view->listChoice, m_viewModel->areSettingsEnforced);
        bindDisabled(m_view->listControls, m_viewModel->areSettingsEnforced);
        bindEnabled(m_view->removeButton, [this] { return m_rows.hasSelection(); });

        onClick(m_view->addButton, [this] { clickAddButton(); });
        onClick(m_view->removeButton, [this] { removeSelectedEntries(); });
        setDialogButtons(m_view->okButton, m_view->cancelButton);
    }

    bool isWhiteList() const { return m_listType() == ListType::WhiteList; }
    Observable<OLBlackWhiteListEntries>& listContent() { return isWhiteList() ? m_whiteList : m_blackList; }

    QString listLabel() const
    {
        return isWhiteList() ? IDS_BLACK_WHITE_LIST_HEADER_WHITELIST : IDS_BLACK_WHITE_LIST_HEADER_BLACKLIST;
    }

    void clickAddButton()
    {
        if (const auto signIn = newSignInSheet())
            window()->olBeginSheet(signIn, weakCallback(this, [this](DialogResult) { openAddSheet(); }));
        else
            openAddSheet();
    }

    /// Null when there is no need or no way to sign in.
    std::shared_ptr<OLWindowController> newSignInSheet() const
    {
        if (m_viewModel->isLoggedIn.get() || !m_viewModel->loginViewModelFactory)
            return nullptr;
        const QString reason = isWhiteList() ? IDS_BLACK_WHITE_LIST_LOGIN_INFOTEXT_WHITELIST
                                             : IDS_BLACK_WHITE_LIST_LOGIN_INFOTEXT_BLACKLIST;
        auto dataSource =
            m_viewModel->loginViewModelFactory->newAssignLocalComputerDataSourceWithMessage(reason, false);
        if (!dataSource)
            return nullptr;
        return make<OLPartnerListAssignLocalComputerWindowController>(std::move(dataSource),
                                                                      m_consoleLauncherViewModelFactory);
    }

    void openAddSheet()
    {
        // The sign-in sheet also ends when the dialog is closed under it.
        if (window()->isClosed())
            return;
        const auto sheet =
            m_selectWindowControllerFactory->newBlackWhiteListSelectWindowControllerWithListType(m_listType());
        if (!sheet)
            return;
        window()->olBeginSheet(sheet, weakCallback(this, [this, sheet](DialogResult result) {
                                   if (result == DialogResult::OK)
                                       addEntries(sheet->addedEntries());
                               }));
    }

    void addEntries(const OLBlackWhiteListEntries& added)
    {
        OLBlackWhiteListEntries entries = listContent().get();
        for (const ListEntry& entry : added) {
            const auto hasSameName = [&entry](const ListEntry& other) {
                return other.name.compare(entry.name, Qt::CaseInsensitive) == 0;
            };
            if (std::ranges::none_of(entries, hasSameName))
                entries.append(entry);
        }
        listContent().set(std::move(entries));
    }

    void removeSelectedEntries()
    {
        const OLBlackWhiteListEntries selected = m_rows.selectedItems();
        OLBlackWhiteListEntries entries = listContent().get();
        entries.removeIf([&selected](const ListEntry& entry) { return selected.contains(entry); });
        listContent().set(std::move(entries));
    }

    const std::shared_ptr<OLBlackWhiteListViewModel> m_viewModel;
    const OLConsoleLauncherViewModelFactory m_consoleLauncherViewModelFactory;
    const std::shared_ptr<OLBlackWhiteListSelectWindowControllerFactory> m_selectWindowControllerFactory;
    const std::shared_ptr<OLMessageBoxFactory> m_messageBoxFactory;

    // Working copies, which reach the view model on OK.
    Observable<ListType> m_listType;
    Observable<bool> m_applyOnMeetings;
    Observable<OLBlackWhiteListEntries> m_blackList;
    Observable<OLBlackWhiteListEntries> m_whiteList;

    ListModel<ListEntry> m_rows{{{.text = textOf, .icon = iconOf}}};
    std::unique_ptr<ui::OLBlackWhiteListWindow> m_view;
};

} // namespace

OLBlackWhiteListWindowControllerFactory::OLBlackWhiteListWindowControllerFactory(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

std::shared_ptr<OLWindowController> OLBlackWhiteListWindowControllerFactory::newWindowController()
{
    auto viewModel = m_dependencies.viewModelFactory.newBlackWhiteListViewModel();
    if (!viewModel)
        return nullptr;

    auto selectFactory = make<OLBlackWhiteListSelectWindowControllerFactoryImpl>(
        m_dependencies.selectViewModelFactory, m_dependencies.accountPictureLoaderFactory,
        m_dependencies.messageBoxFactory);
    return make<OLBlackWhiteListWindowController>(std::move(viewModel), m_dependencies.consoleLauncherViewModelFactory,
                                                  std::move(selectFactory), m_dependencies.messageBoxFactory);
}

} // namespace ol

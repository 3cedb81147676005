#include "session_windows/file_transfer/FilePaneController.h"

#include "core_ui/layout/Embedding.h"
#include "core_ui/theme/Theme.h"
#include "foundation/ByteCount.h"
#include "session_windows/file_transfer/FilePaneView.h"
#include "ui_base/OLViewControllerFactory.h"
#include "view_models/session_windows/file_transfer/OLFileTransferWindowBaseViewModel.h"

#include <QLineEdit>
#include <QLocale>
#include <QSet>

namespace ol {

using namespace L10nGlobal;

namespace {

using Entry = OLFileTransferFileTableEntry;

constexpr int NameColumn = 0;

QString sizeText(const FileEntry& entry)
{
    const std::optional<quint64> size = entry->size();
    return size ? stringWithByteCount(*size) : QString();
}

QString dateText(const FileEntry& entry)
{
    return QLocale().toString(entry->modificationDate().toLocalTime().date(), IDS_FT_DATE_FORMAT.format());
}

QString timeText(const FileEntry& entry)
{
    return QLocale().toString(entry->modificationDate().toLocalTime(), QLocale::ShortFormat);
}

std::vector<ListColumn<FileEntry>> fileColumns()
{
    return {
        {.title = IDS_NAME,
         .text = &Entry::name,
         .icon = &Entry::icon,
         .toolTip = &Entry::name,
         .compare = &Entry::compareNames},
        {.title = IDS_FT_COLUMN_SIZE,
         .text = sizeText,
         .compare = compareBy(&Entry::size),
         .width = 80,
         .alignment = Qt::AlignRight,
         .isSecondary = true},
        {.title = IDS_FT_COLUMN_TYPE,
         .text = &Entry::type,
         .toolTip = &Entry::type,
         .compare = &Entry::compareTypes,
         .width = 152,
         .isSecondary = true},
        {.title = IDS_FT_COLUMN_MODIFIED,
         .text = dateText,
         .toolTip = timeText,
         .compare = compareBy(&Entry::modificationDate),
         .width = 104,
         .isSecondary = true},
    };
}

} // namespace

FilePaneController::FilePaneController(Side side, std::shared_ptr<OLFileTransferWindowBaseViewModel> viewModel,
                                       std::shared_ptr<OLViewControllerFactory> accountViewControllerFactory,
                                       Actions actions)
    : m_side(side)
    , m_viewModel(std::move(viewModel))
    , m_accountViewControllerFactory(std::move(accountViewControllerFactory))
    , m_actions(std::move(actions))
    , m_files(fileColumns())
{
    m_files.setGrouping(compareBy([](const FileEntry& entry) { return !entry->isRecentFilesEntry(); }));
    m_files.setOrder(
        {&Entry::compareNames, &Entry::compareTypes, compareBy(&Entry::size), compareBy(&Entry::modificationDate)});
    m_files.sort(NameColumn);
}

FilePaneController::~FilePaneController() = default;

void FilePaneController::didConstruct()
{
    observe(this, m_viewModel->showHiddenEntriesState, &FilePaneController::filterHiddenFiles);
    observe(
        this, [this] { return m_files.selectedItems(); },
        [this](const FileEntries& selected) {
            m_selectionValid.set(selectionValid(selected));
            m_selectedEntries.set(selected);
        });

    m_files.setItems(entriesForViewModels(m_viewModel->files()));
    m_viewModel->addFilesCallback = weakCallback(
        this, [this](const FileEntryViewModels& added) { m_files.appendItems(entriesForViewModels(added)); });
    m_viewModel->removeAllFilesCallback = weakCallback(this, [this] { m_files.setItems({}); });
}

FileTableView* FilePaneController::filesTableView()
{
    view();
    return m_view->filesTableView;
}

bool FilePaneController::isDeleteEnabled() const
{
    return isSelectionValid() && m_viewModel->deletingFilesEnabled();
}

void FilePaneController::deleteSelection()
{
    // A copy, since the selection may change while the user is asked.
    m_actions.deleteEntries(FileEntries(selectedEntries()));
}

FileEntries FilePaneController::clickedEntries() const
{
    return m_view ? m_files.itemsAt(m_view->filesTableView->clickedRows()) : FileEntries();
}

FileEntries FilePaneController::remainingOf(const FileEntries& earlier) const
{
    // A refresh makes new entries for the same files, so they are found by path where they have one.
    QSet<std::pair<QString, QString>> paths;
    QSet<const Entry*> pathless;
    for (const FileEntry& entry : earlier) {
        if (entry->absolutePath().isEmpty())
            pathless.insert(entry.get());
        else
            paths.insert({entry->absolutePath(), entry->name()});
    }
    return m_files.itemsAt(m_files.rowsWhere([&](const FileEntry& entry) {
        return paths.contains({entry->absolutePath(), entry->name()}) || pathless.contains(entry.get());
    }));
}

bool FilePaneController::selectEntriesForAbsolutePaths(const QStringList& paths)
{
    const std::vector<int> rows =
        m_files.rowsWhere([&](const FileEntry& entry) { return paths.contains(entry->absolutePath()); });
    if (rows.empty())
        return false;
    m_files.selectRows(rows);
    filesTableView()->scrollToSelection();
    return true;
}

QWidget* FilePaneController::loadView()
{
    m_view = m_side == Side::Local
                 ? std::make_unique<ui::FilePaneView>(IDS_FT_LOCAL_FILES, IDS_SEND, u"arrow_forward"_s)
                 : std::make_unique<ui::FilePaneView>(IDS_FT_REMOTE_FILES, IDS_FT_RECEIVE, u"arrow_back"_s);
    return m_view->root;
}

void FilePaneController::viewDidLoad()
{
    if (const auto account = m_accountViewControllerFactory->newViewController()) {
        addChildViewController(account);
        embedSubview(m_view->accountContainerView, account->view());
    }

    onClick(m_view->backButton, [this] { m_viewModel->navigateBack(); });
    onClick(m_view->upButton, [this] { m_viewModel->navigateUpwards(); });
    onClick(m_view->homeButton, [this] { m_viewModel->navigateToHomeDirectory(); });
    onClick(m_view->refreshButton, [this] { m_viewModel->refresh(); });
    onClick(m_view->newFolderButton, m_actions.newFolder);
    onClick(m_view->deleteButton, &FilePaneController::deleteSelection);
    onClick(m_view->transferButton, m_actions.transferSelection);

    bindEnabled(m_view->backButton, m_viewModel->navigatingBackEnabled);
    bindEnabled(m_view->upButton, m_viewModel->navigatingUpwardsEnabled);
    bindEnabled(m_view->homeButton, m_viewModel->navigatingHomeEnabled);
    bindEnabled(m_view->newFolderButton, m_viewModel->creatingDirectoryEnabled);
    bindEnabled(m_view->deleteButton, [this] { return isDeleteEnabled(); });
    bind(m_view->transferButton, m_actions.isTransferEnabled, [button = m_view->transferButton](bool enabled) {
        button->setEnabled(enabled);
        Theme::setButtonKind(button, enabled ? ButtonKind::Accent : ButtonKind::Normal);
    });
    bind(m_view->root, m_actions.isActive,
         [card = m_view->root](bool active) { card->setBorderColor(active ? ColorRole::Accent : ColorRole::Border); });
    bindText(m_view->selection, [this] { return selectionStringWithEntries(selectedEntries()); });

    bindPathComboBox();
    bindTable();
}

void FilePaneController::bindPathComboBox()
{
    QComboBox* box = m_view->pathComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bindItems(box, m_viewModel->pathChoices);
    bindText(box, m_viewModel->pathValue);

    // Qt would take a typed path that is in the list for a choice, after Return and when the focus leaves.
    disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    on(box, &QComboBox::textActivated, [this](const QString& path) { m_actions.navigateToPath(path); });
    onReturn(box->lineEdit(), [this] { m_actions.navigateToPath(QString(m_viewModel->pathValue())); });
}

void FilePaneController::bindTable()
{
    FileTableView* table = m_view->filesTableView;
    table->setListModel(&m_files);
    table->doubleAction = [open = m_actions.openSelection](int) { open(); };
    bind(table, m_viewModel->receivingFilesEnabled,
         [table](bool receives) { table->setEmptyText(receives ? IDS_FT_EMPTY_FOLDER_DROP : IDS_FT_EMPTY_FOLDER); });
}

void FilePaneController::filterHiddenFiles(bool showsHidden)
{
    m_files.setFilter([showsHidden](const FileEntry& entry) { return showsHidden || !entry->isHiddenEntry(); });
}

} // namespace ol

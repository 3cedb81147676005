#include "benchmarks/support/Comparison.h"
#include "core_ui/theme/Roles.h"
#include "core_ui/windows/OLWindow.h"
#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "session_windows/file_transfer/FileTableView.h"
#include "session_windows/file_transfer/OLFileTransferWindowController.h"

#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QScrollBar>

#include <random>

namespace ol::bench {
namespace {

constexpr int RowCount = 100'000;
constexpr int BatchSize = 100;

FileEntryViewModels longListing()
{
    const QStringList patterns{u"Report %1.pdf"_s, u"photo %1.jpg"_s, u"Invoice %1.ods"_s, u"backup %1.zip"_s,
                               u"Notes %1.txt"_s};
    const QDateTime now = QDateTime::currentDateTime();
    std::mt19937 random(1);
    FileEntryViewModels files;
    for (int i = 0; i < RowCount; ++i) {
        const QString name = patterns[i % patterns.size()].arg(random() % 1'000'000);
        files.append(std::make_shared<OLFileTransferFileTableEntryViewModel>(OLFileTransferFileTableEntryViewModel{
            .name = name, .absolutePath = u"/data/"_s + name, .size = random(), .modificationDate = now.addSecs(-i)}));
    }
    return files;
}

/// The whole window, with an empty local pane.
struct OurWindow {
    OurWindow()
    {
        OLFileTransferWindowControllerFactory factory({[this] { return viewModel; }}, sample::messageBoxFactory(), {});
        controller = factory.newWindowController();
        controller->showWindow();
        table = controller->window()->findChild<FileTableView*>();
        viewModel->localViewModel->removeAllFilesCallback();
        QApplication::processEvents();
    }
    ~OurWindow() { controller->close(); }
    Q_DISABLE_COPY_MOVE(OurWindow)

    void add(const FileEntryViewModels& files) const
    {
        viewModel->localViewModel->addFilesCallback(files);
        QApplication::processEvents();
    }

    std::shared_ptr<OLFileTransferWindowViewModel> viewModel = make<sample::SampleFileTransferWindowViewModel>();
    std::shared_ptr<OLWindowController> controller;
    QTableView* table = nullptr;
};

struct BareModel : QAbstractTableModel {
    int rowCount(const QModelIndex&) const override { return int(files.size()); }
    int columnCount(const QModelIndex&) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const auto& file = *files[index.row()];
        switch (index.column()) {
        case 0:
            return file.name;
        case 1:
            return *file.size;
        case 2:
            return u"File"_s;
        default:
            return file.modificationDate.date();
        }
    }

    FileEntryViewModels files;
};

struct BareTable {
    explicit BareTable(const FileEntryViewModels& files)
    {
        QCollator collator{QLocale(QLocale::English)};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        model.files = files;
        std::ranges::sort(model.files, std::cref(collator), &OLFileTransferFileTableEntryViewModel::name);

        // As many rows in view as in a pane.
        view.verticalHeader()->setDefaultSectionSize(Metric::RowHeight);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&model);
        view.resize(514, 310);
        view.show();
        QApplication::processEvents();
    }

    BareModel model;
    QTableView view;
};

/// Each batch arrives on a turn of the event loop of its own.
void ourList(benchmark::State& state)
{
    const FileEntryViewModels files = longListing();
    for ([[maybe_unused]] auto iteration : state) {
        const OurWindow window;
        for (int first = 0; first < RowCount; first += BatchSize)
            window.add(files.mid(first, BatchSize));
        window.table->grab();
    }
}

void bareList(benchmark::State& state)
{
    const FileEntryViewModels files = longListing();
    for ([[maybe_unused]] auto iteration : state)
        BareTable(files).view.grab();
}

void scrollByPages(benchmark::State& state, QTableView& table)
{
    QScrollBar* bar = table.verticalScrollBar();
    table.scrollToBottom();
    for ([[maybe_unused]] auto iteration : state) {
        bar->setValue((bar->value() + 97) % bar->maximum());
        QApplication::processEvents();
    }
}

void selectAll(benchmark::State& state, QTableView& table)
{
    for ([[maybe_unused]] auto iteration : state) {
        table.clearSelection();
        table.selectAll();
        QApplication::processEvents();
    }
}

template <auto work>
void inOurs(benchmark::State& state)
{
    const OurWindow window;
    window.add(longListing());
    work(state, *window.table);
}

template <auto work>
void inBare(benchmark::State& state)
{
    BareTable table(longListing());
    work(state, table.view);
}

const Comparison list("files/list-100k", ourList, bareList);
const Comparison scroll("files/scroll", inOurs<scrollByPages>, inBare<scrollByPages>);
const Comparison selection("files/select-all", inOurs<selectAll>, inBare<selectAll>);

} // namespace
} // namespace ol::bench

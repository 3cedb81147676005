#include "benchmarks/support/Comparison.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"

#include <QApplication>
#include <QCollator>

#include <random>

namespace ol::bench {
namespace {

constexpr int RowCount = 100'000;
constexpr int BatchSize = 100;

QStringList fileNames()
{
    const QStringList stems{u"Report"_s, u"photo"_s, u"Invoice"_s, u"backup"_s, u"Notes"_s};
    std::mt19937 random(1);
    QStringList names;
    for (int i = 0; i < RowCount; ++i)
        names.append(u"%1 %2.dat"_s.arg(stems[i % stems.size()]).arg(random() % 1'000'000));
    return names;
}

struct BareModel : QAbstractListModel {
    int rowCount(const QModelIndex&) const override { return int(names.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? names[index.row()] : QVariant();
    }

    QStringList names;
};

struct OurTable {
    OurTable()
    {
        model.bindContent(names);
        view.setListModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.resize(500, 500);
        view.show();
    }

    ObservableList<QString> names;
    ListModel<QString> model{{{.title = u"Name"_s, .text = std::identity(), .compare = compareBy(std::identity())}}};
    OLTableView view{u"Files"_s};
};

/// Each batch arrives on a turn of the event loop of its own.
void ourBatches(benchmark::State& state)
{
    const QStringList names = fileNames();
    for ([[maybe_unused]] auto iteration : state) {
        OurTable table;
        table.model.sort(0);
        for (int first = 0; first < RowCount; first += BatchSize) {
            table.names.append(names.mid(first, BatchSize));
            QApplication::processEvents();
        }
        table.view.grab();
    }
}

void bareSort(benchmark::State& state)
{
    const QStringList names = fileNames();
    QCollator collator{QLocale(QLocale::English)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for ([[maybe_unused]] auto iteration : state) {
        BareModel model;
        model.names = names;
        std::sort(model.names.begin(), model.names.end(), std::cref(collator));
        QTableView view;
        view.setModel(&model);
        view.resize(500, 500);
        view.show();
        QApplication::processEvents();
    }
}

void ourSelectAll(benchmark::State& state)
{
    OurTable table;
    table.names.set(fileNames());
    for ([[maybe_unused]] auto iteration : state) {
        table.view.clearSelection();
        table.view.selectAll();
        benchmark::DoNotOptimize(table.model.selectedItems());
        QApplication::processEvents();
    }
}

void bareSelectAll(benchmark::State& state)
{
    BareModel model;
    model.names = fileNames();
    QTableView view;
    view.setModel(&model);
    view.resize(500, 500);
    view.show();
    for ([[maybe_unused]] auto iteration : state) {
        view.clearSelection();
        view.selectAll();
        benchmark::DoNotOptimize(view.selectionModel()->selectedIndexes());
        QApplication::processEvents();
    }
}

const Comparison batches("list/batches-100k", ourBatches, bareSort);
const Comparison selectAll("list/select-all", ourSelectAll, bareSelectAll);

} // namespace
} // namespace ol::bench

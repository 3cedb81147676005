/*
 * Shows one small file table in two scenes, once in full and once with a search that matches no
 * name, so the table's empty message has a case of its own. The columns read File through member
 * pointers and free functions, the model groups, sorts and filters, and the search field replaces
 * the filter whenever its text changes.
 */
#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/lists/ListModel.h"
#include "core_ui/lists/OLTableView.h"
#include "sample_host/support/Scene.h"

#include <QLocale>

namespace ol::sample {

namespace {

struct File {
    QString name;
    QString type;
    // A negative size marks a folder, so an item listed without a size becomes one, while a file
    // of 0 bytes stays a file.
    qint64 size = -1;

    bool isFolder() const { return size < 0; }
};

QIcon iconOf(const File& file)
{
    return file.isFolder() ? icon(u"folder"_s, ColorRole::Accent) : icon(u"description"_s);
}

QString sizeOf(const File& file)
{
    return file.isFolder() ? QString() : QLocale().formattedDataSize(file.size, 1, QLocale::DataSizeSIFormat);
}

void showFiles(Stage& stage, const QString& searchText)
{
    auto* table = new OLTableView(u"Files"_s, u"No file has that name. Try fewer letters."_s);
    auto* files = new ListModel<File>(
        {{.title = u"Name"_s, .text = &File::name, .icon = iconOf, .compare = compareBy(&File::name)},
         {.title = u"Size"_s,
          .text = sizeOf,
          .compare = compareBy(&File::size),
          .width = 90,
          .alignment = Qt::AlignRight,
          .isSecondary = true},
         {.title = u"Type"_s,
          .text = &File::type,
          .compare = compareBy(&File::type),
          .width = 130,
          .isSecondary = true}},
        table);
    files->setItems(
        {{u"Rack 10.png"_s, u"PNG image"_s, 860'000},
         {u"Photos"_s, u"Folder"_s},
         {u"Handover.pdf"_s, u"PDF document"_s, 2'400'000},
         {u"Rack 2.png"_s, u"PNG image"_s, 710'000},
         {u"R&D <b>notes</b> from the long meeting about the new server room.txt"_s, u"Plain text"_s, 3'000},
         {u"Invoices"_s, u"Folder"_s}});
    // The test is negated because false orders before true: a folder yields false and so comes
    // ahead of the files.
    files->setGrouping(compareBy(std::not_fn(&File::isFolder)));
    files->sort(0);
    table->setListModel(files);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files->selectRows({2});

    QLineEdit* search = ui::searchField(u"Search"_s);
    QObject::connect(search, &QLineEdit::textChanged, files, [files](const QString& text) {
        // The text is captured by value, as the filter is used after the signal's argument is
        // gone.
        files->setFilter([text](const File& file) { return file.name.contains(text, Qt::CaseInsensitive); });
    });
    // Set after connecting, so that the change reaches the filter. Empty text is no change for a
    // new field: no signal is sent and no filter is set.
    search->setText(searchText);
    stage.show(ui::Page{search, table}, {580, 340});
}

const Scenes scenes{
    {u"core_ui/table"_s, [](Stage& stage) { showFiles(stage, {}); }},
    {u"core_ui/table-empty"_s, [](Stage& stage) { showFiles(stage, u"budget"_s); }},
};

} // namespace

} // namespace ol::sample

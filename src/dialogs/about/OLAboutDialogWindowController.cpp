/*
 * Fills the about dialog from its view model. The factory makes the view model and the controller;
 * `loadWindow` then builds the widgets, and `windowDidLoad` binds each label to a method that
 * composes its text.
 */
#include "dialogs/about/OLAboutDialogWindowController.h"

#include "core_ui/controllers/OLWindowController.h"
#include "dialogs/about/AboutTexts.h"
#include "dialogs/about/OLAboutDialogWindow.h"
#include "foundation/OrDash.h"

#include <QLocale>

namespace ol {

namespace {

QString labeled(const QString& label, const QString& value)
{
    return label + u": "_s + value;
}

/// The whole date, and the time to the second. Qt's long time format has the seconds, but the zone as well.
QString formatBuildDate(const QDateTime& date)
{
    const QLocale locale;
    const QDateTime local = date.toLocalTime();
    // "(t)" has to go before the single "t", or a format such as "HH:mm:ss (t)" would keep empty
    // brackets. Here it becomes "HH:mm:ss".
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(u"(t)"_s).remove(u't').trimmed();
    // A null date leaves only the space between two empty strings, and trimming makes that empty,
    // so `orDash` gets the same as for a missing date.
    return (locale.toString(local.date(), QLocale::LongFormat) + u' ' + locale.toString(local.time(), timeFormat))
        .trimmed();
}

class OLAboutDialogWindowController final : public OLWindowController {
public:
    explicit OLAboutDialogWindowController(std::shared_ptr<OLAboutDialogViewModel> viewModel)
        : m_viewModel(std::move(viewModel))
    {
    }

private:
    QWidget* loadWindow() override
    {
        window()->setResizable(false);
        window()->setContentWidth(ui::OLAboutDialogWindow::width);
        // `windowDidLoad` reaches the labels through `m_view`, so it must be set here.
        m_view = std::make_unique<ui::OLAboutDialogWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        bind(window(), m_viewModel->title, &OLWindow::setTitle);
        bindText(m_view->productTitle, m_viewModel->title);
        bindText(m_view->version, [this] { return versionText(); });
        bindText(m_view->buildDate, [this] { return buildDateText(); });
        bindText(m_view->identifier, [this] { return orvalinkIDText(); });
        bindText(m_view->copyright, [this] { return copyrightText(); });
    }

    void cancelOperation() override { close(); }

    QString versionText() const
    {
        // Trimming comes first, so a version of blanks counts as empty. Version "1.2" with hash
        // "abc" gives "Version: 1.2 (abc)", and without a hash the brackets are left out.
        QString version = orDash(m_viewModel->version.get().trimmed());
        if (const auto hash = m_viewModel->scmHash.get())
            version += u" ("_s + *hash + u')';
        return labeled(L10nGlobal::IDS_ABOUT_VERSION_LABEL, version);
    }

    QString buildDateText() const
    {
        const auto date = m_viewModel->buildDate.get();
        return labeled(L10nGlobal::IDS_ABOUT_DATE_LABEL, orDash(date ? formatBuildDate(*date) : QString()));
    }

    QString orvalinkIDText() const
    {
        return labeled(L10nGlobal::IDS_ABOUT_ORVALINK_ID_LABEL, orDash(m_viewModel->orvalinkID.get()));
    }

    QString copyrightText() const
    {
        constexpr int fallbackYear = 2020;
        // Without a build date the current year is used. The fixed year serves only for a date
        // that is present but invalid.
        const QDate date = m_viewModel->buildDate.get().value_or(QDateTime::currentDateTime()).toLocalTime().date();
        return L10nGlobal::IDS_ABOUT_COPYRIGHT_P1(QString::number(date.isValid() ? date.year() : fallbackYear));
    }

    const std::shared_ptr<OLAboutDialogViewModel> m_viewModel;
    std::unique_ptr<ui::OLAboutDialogWindow> m_view;
};

} // namespace

OLAboutDialogWindowControllerFactoryImpl::OLAboutDialogWindowControllerFactoryImpl(
    OLAboutDialogViewModelFactory viewModelFactory, QString title)
    : m_viewModelFactory(std::move(viewModelFactory))
    , m_title(std::move(title))
{
}

std::shared_ptr<OLWindowController> OLAboutDialogWindowControllerFactoryImpl::newAboutDialogWindowController()
{
    auto viewModel = m_viewModelFactory.newAboutDialogViewModelWithTitle(m_title);
    if (!viewModel)
        return nullptr;

    auto controller = make<OLAboutDialogWindowController>(std::move(viewModel));
    // The controller needs a shared pointer to itself to stay alive while the caller holds it
    // weakly.
    controller->setInstance(controller);
    return controller;
}

} // namespace ol

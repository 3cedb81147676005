/*
 * Builds the preferences window and fills its panes from fixed settings and registered rows. The
 * mediator forwards to one window controller, which creates the widgets in `loadWindow` and
 * connects them in `windowDidLoad`. Rows come from `preferencesButtonsIn`, with the host's own
 * buttons taking precedence. The settings are shared with whoever made the mediator, so a choice
 * made here reaches them at once.
 */
#include "sample_host/ui_base/preferences/SamplePreferencesMediator.h"

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

namespace ol::ui {

namespace {

// The text column grows to take the spare width, which pushes the control to the far edge and
// lines up the controls of all rows.
QWidget* settingRow(const QString& title, const QString& summary, QWidget* control)
{
    return Row{grow(Column{strong(title), note(summary)}.gap(Gap::None)), centered(control)}.gap(Gap::Large);
}

// The members are initialized in the order they are declared, and later ones use earlier ones: a
// combo box has to come before the card that holds it, and `panes` before `root`.
struct PreferencesWindow {
    static constexpr int width = 500;
    static constexpr int choiceWidth = 150;

    QComboBox* appearance = withWidth(named(comboBox(), u"Appearance"_s), choiceWidth);
    QComboBox* passwordLength = withWidth(named(comboBox(), u"Random password"_s), choiceWidth);

    QWidget* general =
        Card{settingRow(u"Appearance"_s, u"Applies to every window at once"_s, appearance)}.gap(Gap::Large);
    QWidget* security =
        Card{settingRow(u"Random password"_s, u"The length of the next one"_s, passwordLength)}.gap(Gap::Large);
    QWidget* account = Card{note(u"The sample account starts afresh with every run."_s)}.gap(Gap::Large);
    QWidget* voice =
        Card{note(u"The sample host uses no microphone or speaker. A real host lists its devices here."_s)}.gap(
            Gap::Large);

    // Starts without items. The cards above join it through `addPane`, once their rows are
    // complete.
    OLTabView* panes = named(new OLTabView, L10nGlobal::IDS_PREFERENCES);
    QWidget* root = Page{panes};
};

} // namespace

} // namespace ol::ui

namespace ol::sample {

class PreferencesWindowController final : public OLWindowController {
public:
    explicit PreferencesWindowController(std::shared_ptr<SampleSettings> settings)
        : m_settings(std::move(settings))
    {
    }

    void showPane(OLPreferencePaneType pane)
    {
        // Has to come first: `m_view` is null until the window has been loaded.
        showWindow();
        m_view->panes->selectItem(identifierOf(pane));
    }

private:
    // Used both for adding a pane and for selecting it, so that the two identifiers agree.
    static QString identifierOf(OLPreferencePaneType pane) { return QString::number(static_cast<int>(pane)); }

    QWidget* loadWindow() override
    {
        window()->setTitle(L10nGlobal::IDS_PREFERENCES);
        window()->setResizable(false);
        window()->setContentWidth(ui::PreferencesWindow::width);
        m_view = std::make_unique<ui::PreferencesWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        m_view->panes->setShowsTabs(true);
        addPane(OLPreferencePaneType::General, u"General"_s, m_view->general);
        addPane(OLPreferencePaneType::Security, u"Security"_s, m_view->security);
        addPane(OLPreferencePaneType::Account, u"Account"_s, m_view->account);
        addPane(OLPreferencePaneType::Voice, u"Voice"_s, m_view->voice);

        // The appearance belongs to the theme and not to the sample settings, so it is bound
        // through a pair of functions, one to read and one to write.
        bindChoice<Appearance>(m_view->appearance, {{u"Light"_s, Appearance::Light}, {u"Dark"_s, Appearance::Dark}},
                               {[] { return Theme::appearance().get(); },
                                [](Appearance chosen) { Theme::setAppearanceOverride(chosen); }});
        // Bound to the observable itself. Its initial 8 is among the choices, so the box starts
        // with a match.
        bindChoice<int>(m_view->passwordLength,
                        {{u"6 characters"_s, 6}, {u"8 characters"_s, 8}, {u"10 characters"_s, 10}},
                        m_settings->randomPasswordLength);
    }

    void cancelOperation() override { close(); }

    void addPane(OLPreferencePaneType pane, const QString& title, QWidget* card)
    {
        // The common rows decide what appears and in which order. A host button replaces the
        // common row with exactly the same title; one whose title matches none in this pane is not
        // shown here.
        for (const PreferencesButton& common : preferencesButtonsIn(pane)) {
            const auto own = std::ranges::find(m_settings->hostButtons, common.title, &PreferencesButton::title);
            const PreferencesButton& entry = own == m_settings->hostButtons.end() ? common : *own;
            QPushButton* button = ui::named(ui::button(u"Open…"_s), entry.title);
            ui::append(card, ui::settingRow(entry.title, entry.summary, button));
            // Copies the callback, because `entry` may refer to the list made for this loop, which
            // is gone by the time of a click. The window is asked for at the click.
            onClick(button, [this, open = entry.open] { open(window()); });
        }
        m_view->panes->addItem({.identifier = identifierOf(pane), .view = card, .label = title});
    }

    const std::shared_ptr<SampleSettings> m_settings;
    // Made in `loadWindow`; the methods that use it rely on a loaded window.
    std::unique_ptr<ui::PreferencesWindow> m_view;
};

SamplePreferencesMediator::SamplePreferencesMediator(std::shared_ptr<SampleSettings> settings)
    : m_controller(make<PreferencesWindowController>(std::move(settings)))
{
}

void SamplePreferencesMediator::openPreferences()
{
    m_controller->showWindow();
}

void SamplePreferencesMediator::openPreferencePaneWithType(OLPreferencePaneType type)
{
    m_controller->showPane(type);
}

void SamplePreferencesMediator::closePreferences()
{
    // A window that was never loaded has nothing to close, so the call then does nothing.
    if (m_controller->isWindowLoaded())
        m_controller->close();
}

} // namespace ol::sample

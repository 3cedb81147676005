// The smallest host that shows an edition: Helpora, with an identifier and a password.

#include "core_ui/theme/Theme.h"
#include "shell/editions/OLUIMainFactoryHelpora.h"
#include "ui_base/OLPreferencesMediator.h"
#include "ui_base/message_boxes/OLMessageBoxFactory.h"

#include <QApplication>
#include <QRandomGenerator>

namespace {

using namespace ol;

// State is an Observable that the host sets, and a command is a function that it overrides.
class Credentials : public OLMainWindowRCIncomingViewModel {
public:
    Credentials()
    {
        orvalinkId.set(u"482 915 307"_s);
        orvalinkPassword.set(randomPassword());
        rcIncomingConnectionControlsEnabled.set(true);
        hasDynamicPassword.set(true);
        showCreateNewRandomPassword.set(true);
    }

    void createNewRandomPassword() override { orvalinkPassword.set(randomPassword()); }

private:
    static QString randomPassword() { return QString::number(QRandomGenerator::system()->generate64(), 36).right(8); }
};

class MainWindow : public OLMainWindowHOViewModel {
public:
    MainWindow()
    {
        rcViewModel = make<Credentials>();
        customizationProperties = make<OLHelporaCustomizationProperties>();
        visibilityViewModel = make<OLMainWindowVisibilityViewModel>();
        statusViewModel = make<OLMainWindowStatusViewModel>();
        statusViewModel->statusColor.set(Theme::color(ColorRole::Good));
        statusViewModel->statusMessage.set(u"Ready"_s);
    }

    void terminateApp() override { QCoreApplication::exit(); }
};

class MainMenu : public OLUIMainMenuHelporaViewModel {
public:
    void quitApplication() override { QCoreApplication::exit(); }
};

class Preferences : public OLPreferencesMediator {
public:
    void openPreferences() override
    {
        OLMessageBoxFactoryImpl().newMessageBoxWithTitle(u"Preferences"_s, u"This host has none."_s)->showMessageBox();
    }
    void openPreferencePaneWithType(OLPreferencePaneType) override { openPreferences(); }
};

std::shared_ptr<OLAboutDialogViewModel> newAbout(const QString& title)
{
    auto about = make<OLAboutDialogViewModel>();
    about->title.set(title);
    about->version.set(u"1.0"_s);
    return about;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Theme::install();

    // Chat, invitations and the like stay out: a factory that is left empty starts nothing.
    const OLUIMainFactoryHelporaImpl factory(
        {
            .uiMainViewModelFactory = {[] { return make<OLUIMainViewModel>(); }},
            .uiMainMenuViewModelFactory = {[] { return make<MainMenu>(); }},
            .aboutDialogViewModelFactory = {newAbout},
        },
        make<MainWindow>());
    const auto mainUI =
        factory.createMainUI(nullptr, make<OLMessageBoxFactoryImpl>(), nullptr, make<Preferences>(), nullptr);

    mainUI->activate();
    const int exitCode = QApplication::exec();
    mainUI->teardown();
    return exitCode;
}

/*
 * Turns each request for a console page into a path and opens it under one base address.
 * `openPath` is the single place that builds the address, so a change of host belongs there. The
 * origin of a request is ignored.
 */
#include "sample_host/ui_base/SampleConsoleLauncher.h"

#include "core_ui/desktop/Desktop.h"
#include "foundation/Strings.h"

namespace ol::sample {
namespace {

void openPath(const QString& path)
{
    // The base ends in a slash, so paths are given without a leading one.
    openAsURL(u"https://console.example.com/"_s + path);
}

QString pathOf(OLConsolePage page)
{
    switch (page) {
    case OLConsolePage::ServiceQueue:
        return u"service-queue"_s;
    case OLConsolePage::ManageUsers:
        return u"users"_s;
    case OLConsolePage::Brandforge:
        return u"brandforge"_s;
    }
    // Reached only by a value that the switch does not name; the base address is then opened.
    return {};
}

} // namespace

void SampleConsoleLauncherViewModel::openConsolePage(OLConsolePage page, OLConsoleOrigin)
{
    openPath(pathOf(page));
}

void SampleConsoleLauncherViewModel::openForgotPasswordURL()
{
    openPath(u"forgot-password"_s);
}

void SampleConsoleLauncherViewModel::openTfaRecoveryURL()
{
    openPath(u"two-factor-recovery"_s);
}

void SampleConsoleLauncherViewModel::openActivateAccountURL()
{
    openPath(u"activate"_s);
}

OLConsoleLauncherViewModelFactory consoleLauncherViewModelFactory()
{
    return {[] { return std::make_shared<SampleConsoleLauncherViewModel>(); }};
}

} // namespace ol::sample

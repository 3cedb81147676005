/*
 * Builds the access list dialog and its sheet for adding entries in several starting states, and
 * gives each state a scene name. A scene is a function that receives a Stage; it makes its own
 * AccessLists from a captured value, so edits made in one run do not reach the next. The
 * preferences button is different: it holds one AccessLists for as long as it exists.
 */
#include "core_ui/windows/OLWindow.h"
#include "partner_list/access_lists/OLBlackWhiteListSelectWindowController.h"
#include "sample_host/partner_list/access_lists/SampleAccessLists.h"
#include "sample_host/support/Scene.h"
#include "sample_host/ui_base/preferences/PreferencesButton.h"

#include <QPushButton>
#include <QRadioButton>

namespace ol::sample {
namespace {

using ListType = OLBlackWhiteListType;

std::shared_ptr<OLWindowController> newDialog(const std::shared_ptr<AccessLists>& stored)
{
    return OLBlackWhiteListWindowControllerFactory(accessListDependencies(stored)).newWindowController();
}

auto showing(const AccessLists& lists)
{
    return [lists](Stage& stage) { stage.show(newDialog(std::make_shared<AccessLists>(lists))); };
}

void confirmEmptyWhiteList(Stage& stage)
{
    // The white list is empty by default, so turning the black list off is enough to get a dialog
    // that lets nobody in.
    const auto dialog = newDialog(std::make_shared<AccessLists>(AccessLists{.isBlackListUsed = false}));
    stage.show(dialog);
    dialog->window()->defaultButton()->click();
}

// The values serve as indexes into the sheet's radio buttons, so their order must be that in which
// findChildren returns them: Manual is 2 and clicks the third button.
enum SourceButton { PartnerList, Company, Manual };

auto adding(ListType type, SourceButton source, const AccessLists& lists = {})
{
    return [=](Stage& stage) {
        const auto parts = accessListDependencies(std::make_shared<AccessLists>(lists));
        const auto sheet = make<OLBlackWhiteListSelectWindowController>(
            parts.selectViewModelFactory.newBlackWhiteListSelectViewModelWithListType(type),
            parts.accountPictureLoaderFactory, parts.messageBoxFactory);
        sheet->window()->findChildren<QRadioButton*>().at(source)->click();
        stage.show(sheet);
    };
}

// Fields left out of the braces keep their defaults. The signed-out scene thus still has a company
// name, but the sheet reports no company, since that also takes a sign-in.
const Scenes scenes{
    {u"partner_list/access_lists"_s, showing({})},
    {u"partner_list/access_lists/empty"_s, showing({.isBlackListUsed = false})},
    {u"partner_list/access_lists/nobody_allowed"_s, confirmEmptyWhiteList},
    {u"partner_list/access_lists/enforced"_s, showing({.isEnforced = true})},
    {u"partner_list/access_lists/add_partners"_s, adding(ListType::BlackList, PartnerList)},
    {u"partner_list/access_lists/add_company"_s, adding(ListType::WhiteList, Company)},
    {u"partner_list/access_lists/add_by_hand"_s, adding(ListType::WhiteList, Manual, {.companyName = {}})},
    {u"partner_list/access_lists/add_signed_out"_s, adding(ListType::BlackList, PartnerList, {.isSignedIn = false})},
};

// An edition without an account begins adding with a sign-in.
const PreferencesButtons buttons{accessListsButton(std::make_shared<AccessLists>(AccessLists{.isSignedIn = false}))};

} // namespace
} // namespace ol::sample

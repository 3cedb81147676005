/*
 * Gives the tests of the detail pane and the popover one fixture: a filled sample account, a
 * strict mock of the dialog utilities, and helpers that turn an entry's name into a data source
 * and a pane on screen. What the pane asks of the account is appended to actions and sentPaths,
 * where tests compare it; a dialog call that has no expectation fails the test.
 */
#pragma once

#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "foundation/Strings.h"
#include "partner_list/detail/DetailTexts.h"
#include "partner_list/detail/OLPLDetailViewController.h"
#include "partner_list/dialogs/OLPLUtils.h"
#include "partner_list/outline/OLPLSelectionMediator.h"
#include "sample_host/partner_list/detail/SampleItemDetails.h"
#include "sample_host/ui_base/SampleAccountPictures.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QListWidget>

#include <gmock/gmock.h>

namespace ol::test {

class MockPLUtils : public OLPLUtils {
public:
    MOCK_METHOD(void, showAssignServiceCaseWindowWithViewModel, (std::shared_ptr<OLPLAssignServiceCaseViewModel>));
    MOCK_METHOD(void, showAssignComputerWindowWithViewModel,
                (std::shared_ptr<OLPartnerListAssignRemoteComputerDataSource>));
    MOCK_METHOD(void, showPropertiesWindowWithViewModel, (std::shared_ptr<OLPLPropertiesViewModel>));
    MOCK_METHOD(void, showShareWindowWithViewModel, (std::shared_ptr<OLPartnerListShareDataSource>));
    MOCK_METHOD(void, showCreateServiceCaseWindowWithCallback, (Callback<void(OLPListServiceCaseTypes)>));
    MOCK_METHOD(void, showSelectionLimitExceededMessage, (quint64));
    MOCK_METHOD(void, showSelectMachineDialogWithSelectViewModel,
                (std::shared_ptr<OLPLSelectViewModel>, const QString&));
    MOCK_METHOD(void, showSelectGroupDialogWithSelectViewModel, (std::shared_ptr<OLPLSelectViewModel>));
    MOCK_METHOD(void, inviteToServiceCaseWithServiceCaseId, (const QString&, const QString&, OLPListServiceCaseTypes));
    MOCK_METHOD(void, inviteToServiceCaseBySMSWithServiceCaseId, (const QString&, OLPListServiceCaseTypes));
    MOCK_METHOD(bool, showConfirmDeleteMessage, (const QString&, const QString&));
    MOCK_METHOD(bool, shouldCloseServiceCaseWithServiceCaseName, (const QString&));
};

/// The sample account, with a record of what was asked of it, and dialogs that must be expected.
class DetailTest : public UiTest {
protected:
    using DataSource = std::shared_ptr<OLPartnerListPopoverDataSource>;
    using Action = sample::SampleAccount::Action;

    DetailTest()
    {
        // Records each action whichever entry it is for: the entry is dropped, and the paths of
        // all actions run together in one list.
        account->actionRequested.listen(&listener,
                                        [this](Action action, const sample::Entry&, const QStringList& paths) {
                                            actions.append(action);
                                            sentPaths += paths;
                                        });
    }

    // Empty for a name the account doesn't have, which tests use to see that an entry was deleted.
    sample::Entry entry(const QString& name) const { return account->entryNamed(name); }

    DataSource dataSourceFor(const QString& name, const sample::DetailOptions& options = {}) const
    {
        return sample::itemDataSource(account, {entry(name)}, options);
    }

    /// The window's controller is the pane's only owner.
    QWidget* showPane(const DataSource& dataSource)
    {
        // Assigned anew on each call, so it no longer refers to the window of an earlier pane, and
        // widgets found in that one should not be used afterwards.
        windowController =
            stage.show(make<OLPLDetailViewController>(dataSource, pictures, mediator, utils), {520, 700});
        settle();
        return windowController->window();
    }

    static void clickRow(QWidget* scope, int row)
    {
        // The click goes to the row's centre in the present layout, so the table has to be laid
        // out, and the row must exist: item() gives null for one out of range.
        auto* table = find<QListWidget>(scope);
        clickAt(table->viewport(), table->visualItemRect(table->item(row)).center());
    }

    const std::shared_ptr<sample::SampleAccount> account = sample::SampleAccount::filled();
    const std::shared_ptr<MockPLUtils> utils = std::make_shared<testing::StrictMock<MockPLUtils>>();
    const std::shared_ptr<OLPLSelectionMediator> mediator = std::make_shared<OLPLSelectionMediator>();
    const std::shared_ptr<OLAccountPictureLoaderFactory> pictures =
        std::make_shared<sample::SampleAccountPictureLoaderFactory>();
    std::shared_ptr<OLWindowController> windowController;
    QList<Action> actions;
    QStringList sentPaths;
    // Context of the connection made in the constructor. Declared last, so it is destroyed first,
    // before the lists that the handler writes to.
    QObject listener;
};

} // namespace ol::test

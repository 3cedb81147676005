/*
 * Lets outline tests speak of rows by their names. show() builds a view controller from the
 * fixture's mediator, menus and tree and puts it on the stage; it must run before the helpers,
 * since outline and view are null until then. Items are found through the account's identifiers,
 * rows through the text on screen, and clicks go to positions on the viewport.
 */
#pragma once

#include "partner_list/menus/OLPLContextMenuViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewController.h"
#include "partner_list/outline/OLPartnerListOutlineViewImpl.h"
#include "sample_host/partner_list/account/SampleTree.h"
#include "sample_host/partner_list/dialogs/SamplePartnerDialogs.h"
#include "sample_host/partner_list/outline/SamplePartnerList.h"
#include "tests/support/Menus.h"
#include "tests/support/UiTest.h"

namespace ol::test {

inline QStringList namesOf(const OLPLItems& items)
{
    QStringList names;
    for (const auto& item : items)
        names.append(item->displayName());
    return names;
}

/// An editable outline over the sample account.
class OutlineFixture : public UiTest {
protected:
    struct Delegate : OLPartnerListOutlineViewDelegate {
        void outlineViewDidReceiveDoubleAction() override { ++doubleActions; }
        // Keeps each report in order, so that tests can compare the whole history as well as the
        // last state.
        void outlineViewDidSelectItems(const OLPLItems& items) override { selections.append(namesOf(items)); }

        int doubleActions = 0;
        QList<QStringList> selections;
    };

    // A second call replaces outline and view, while account, tree, mediator and the delegate's
    // record carry over.
    void show(bool editable = true, const std::shared_ptr<OLAccountPictureLoaderFactory>& pictures = {})
    {
        outline = make<OLPartnerListOutlineViewController>(
            mediator, pictures,
            std::make_shared<OLPLContextMenuViewControllerFactory>(menus, sample::plUtils(mediator)), editable);
        outline->useMenuButtons = true;
        outline->dragAndDropHandler = dragAndDropHandler;
        outline->partnerListOutlineViewDelegate = delegate;
        outline->dataSource.set(tree);
        stage.show(outline, {320, 640});
        settle();
        view = outline->outlineView();
    }

    std::shared_ptr<OLPLItemViewModel> item(const QString& name) const
    {
        // The account only supplies the identifier; the item comes from whichever data source is
        // set at the moment, so there must be one.
        return outline->dataSource()->itemWithIdentifier(account->entryNamed(name)->identifier);
    }

    QStringList rows() const
    {
        settle();
        QStringList names;
        // Counts only rows that are open to view, so children of a closed group are missing from
        // the result.
        for (int row = 0; row < view->numberOfRows(); ++row)
            names.append(view->indexOfRow(row).data().toString());
        return names;
    }

    QStringList selected() const
    {
        settle();
        return namesOf(outline->selectedItems());
    }

    // Takes the first row with that text, and -1 if there is none. The name should be unique and
    // its group open.
    QModelIndex indexOf(const QString& name) const { return view->indexOfRow(int(rows().indexOf(name))); }
    QPoint placeOf(const QString& name) const { return view->visualRect(indexOf(name)).center(); }

    void clickRow(const QString& name, Qt::KeyboardModifiers modifiers = {}) const
    {
        clickAt(view->viewport(), placeOf(name), Qt::LeftButton, modifiers);
    }

    // The x is fixed at 20 pixels while y follows the row, so indentation is not taken into
    // account.
    void clickArrow(const QString& name) const { clickAt(view->viewport(), {20, placeOf(name).y()}); }
    OLMenu* menuOf(const QString& name) const { return rightClick(view->viewport(), placeOf(name)); }

    const std::shared_ptr<sample::SampleAccount> account = sample::SampleAccount::filled();
    const std::shared_ptr<OLPLSelectionMediator> mediator = std::make_shared<OLPLSelectionMediator>();
    const std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
    std::shared_ptr<OLPLTreeViewModel> tree = std::make_shared<sample::SampleTreeViewModel<>>(account);
    OLPLItemContextMenuViewModelFactory menus = sample::itemContextMenuViewModelFactory(account);
    // Null unless a derived fixture fills it before show().
    std::shared_ptr<OLPartnerListDragAndDropHandler> dragAndDropHandler;
    std::shared_ptr<OLPartnerListOutlineViewController> outline;
    // Not owned; it must not be used once the outline has gone.
    OLPartnerListOutlineViewImpl* view = nullptr;
};

} // namespace ol::test

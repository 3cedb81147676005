/*
 * Turns the state of two panes into one menu. The private methods fall into three groups: those
 * that find the active pane, those that build entries, and those that the entries call for their
 * state or action. Nothing is cached but m_shareEnabled.
 */
#pragma once

#include "core_ui/menus/MenuEntry.h"
#include "foundation/Object.h"
#include "foundation/Observable.h"

#include <QStandardPaths>

#include <memory>

namespace ol {

class FilePaneController;
class LocalFileServices;
class OLFileTransferWindowBaseViewModel;

/// The menu that the file-transfer window adds to the main menu. Most of it acts on the active pane.
class OLFileTransferWindowMenuActions : public Object {
public:
    OLFileTransferWindowMenuActions(std::shared_ptr<FilePaneController> localPane,
                                    std::shared_ptr<FilePaneController> remotePane,
                                    std::shared_ptr<LocalFileServices> services);

    // The menu calls back into this object, so keep the object for as long as the menu is in use.
    std::shared_ptr<OLMenu> newMenu();

private:
    bool localViewActive() const;
    FilePaneController& activePane() const;
    OLFileTransferWindowBaseViewModel& activeViewModel() const;

    MenuEntries windowMenuEntries();
    MenuEntries navigationEntries();
    MenuEntry folderEntry(const QString& title, QStandardPaths::StandardLocation location);
    void windowMenuNeedsUpdate(OLMenu& menu);

    bool navigateDownEnabled() const;
    bool showInFinderEnabled() const;
    bool quickLookEnabled() const;
    QString quickLookTitle() const;
    void quickLookMenuAction();
    void showHiddenFilesMenuAction();
    void openLocalPath(const QString& path);

    const std::shared_ptr<FilePaneController> m_localPane;
    const std::shared_ptr<FilePaneController> m_remotePane;
    const std::shared_ptr<LocalFileServices> m_services;
    // Written by windowMenuNeedsUpdate and read by the share entry; false until an update has
    // found a sharing menu.
    Observable<bool> m_shareEnabled;
};

} // namespace ol

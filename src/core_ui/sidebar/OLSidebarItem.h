#pragma once

#include "core_ui/controllers/OLViewController.h"
#include "core_ui/controls/Paint.h"
#include "foundation/Observable.h"

#include <QIcon>
#include <QImage>

#include <optional>

namespace ol {

/// Shows a person in an entry, in place of its title and image.
struct OLSidebarItemAccountData {
    Reader<QString> name;
    Reader<QImage> image;
    Reader<bool> hasIndicator;
    Reader<Paint> indicatorColor;
};

/// A page's entry in the sidebar. The readers are followed from the time that the page's view has loaded until the
/// page is removed, so they may capture the page's `this`.
struct OLSidebarItemData {
    QString title;
    QString identifier;
    /// The lowest comes first; equal ones stay in the order in which they were added.
    int sortOrder = 0;
    QIcon image;
    /// While false, the placeholder stands in for the page.
    Reader<bool> canShowView = true;
    bool saveSelection = true;
    std::optional<OLSidebarItemAccountData> accountData;
    /// Empty, or "0", for no badge.
    Reader<QString> badgeText;
};

/// What the placeholder says on behalf of a page that needs an account.
struct OLSidebarItemPlaceholderCustomization {
    QString noAccountTitle;
    QString noAccountText;
    QIcon noAccountImage;
};

/// Implemented by a page that the placeholder may stand in for.
class OLSidebarItemPlaceholderCustomizationProvider {
public:
    virtual ~OLSidebarItemPlaceholderCustomizationProvider() = default;
    virtual OLSidebarItemPlaceholderCustomization sidebarItemPlaceholderCustomization() const = 0;
};

/// A page that a sidebar lists.
class OLSidebarItem : public OLViewController {
public:
    const OLSidebarItemData& sidebarItemData() const { return m_sidebarItemData; }

    /// Also sent while the placeholder stands in, and each time that the user chooses the selected entry again.
    virtual void sidebarItemDidSelect() {}
    virtual void sidebarItemDidUnselect() {}
    /// The page's own view has come to the front, or is about to leave it.
    virtual void sidebarItemTabDidShow() {}
    virtual void sidebarItemTabWillHide() {}

protected:
    explicit OLSidebarItem(OLSidebarItemData data)
        : m_sidebarItemData(std::move(data))
    {
    }

private:
    const OLSidebarItemData m_sidebarItemData;
};

/// Stands in for whichever selected page cannot show its view.
class OLSidebarItemPlaceholderViewController : public OLViewController {
public:
    /// Set by the sidebar.
    Observable<std::optional<OLSidebarItemPlaceholderCustomization>> placeholderCustomization;
};

} // namespace ol

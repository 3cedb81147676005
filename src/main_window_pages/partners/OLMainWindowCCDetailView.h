#pragma once

#include "core_ui/assets/Assets.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "core_ui/menus/OLPullDownButton.h"
#include "foundation/CommonTexts.h"
#include "foundation/Strings.h"
#include "main_window_pages/partners/PartnersPageTexts.h"

namespace ol::ui {

struct OLMainWindowCCDetailView {
    static constexpr int listWidth = 300;
    static constexpr int minimumListWidth = 240;

    static OLPullDownButton* menuButton(const QString& glyph, const QString& name)
    {
        auto* button = new OLPullDownButton(name, icon(glyph));
        button->setBordered(false);
        button->setFixedWidth(Metric::ControlHeight);
        return button;
    }

    QLineEdit* searchField = ui::searchField(L10nGlobal::IDS_SEARCH);
    OLPullDownButton* addBuddyPopUpButton = menuButton(u"add"_s, L10nGlobal::IDS_ADD);
    OLPullDownButton* groupByAttributeMenuButton =
        menuButton(u"pl_group_by_attribute"_s, L10nGlobal::IDS_GROUPBYATTRIBUTES_MENU);
    OLPullDownButton* consoleMenuButton = menuButton(u"open_in_new"_s, L10nGlobal::IDS_TABPAGE_PARTNERLIST_CONSOLE);
    QWidget* outlineViewContainerView = new QWidget;
    QWidget* detailContainerView = hidden(new QWidget);
    QWidget* noSelectionView = emptyState(u"devices"_s, L10nGlobal::IDS_TABPAGE_PARTNERLIST_NO_SELECTION_TITLE,
                                          L10nGlobal::IDS_TABPAGE_PARTNERLIST_NO_SELECTION);

    QWidget* root =
        Split{
            Column{
                Row{grow(searchField), addBuddyPopUpButton, groupByAttributeMenuButton, consoleMenuButton}
                    .gap(Gap::Tiny)
                    .margins(Gap::Small, Gap::Medium, Gap::Small, Gap::None),
                grow(outlineViewContainerView),
            }
                .background(ColorRole::Surface)
                .minimumWidth(minimumListWidth),
            grow(Stack{noSelectionView, detailContainerView}),
        }
            .sizes({listWidth, listWidth});
};

/// Stands in the group-by menu while there is nothing to group by.
struct NoAttributesMenuItem {
    static constexpr int textWidth = 300;

    QLabel* noAttributesLabel = withWidth(paragraph(), textWidth);
    QPushButton* noAttributesConfigureButton = button(L10nGlobal::IDS_GROUPBYATTRIBUTES_CONFIGURE);

    QWidget* root = Column{noAttributesLabel, noAttributesConfigureButton}.gap(Gap::Medium).margins(Gap::Medium);
};

} // namespace ol::ui

#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/controls/OLTabView.h"
#include "core_ui/layout/Layout.h"
#include "ui_base/web/WebView.h"

namespace ol::ui {

struct OLDashboardView {
    WebView* navigationBarWebView = withHeight(new WebView, Metric::ToolbarHeight);
    QWidget* dashboardContentView = new QWidget;

    QWidget* root =
        Column{navigationBarWebView, grow(dashboardContentView)}.gap(Gap::None).background(ColorRole::Window);
};

struct OLDashboardPagesView {
    /// Until the page says what it needs.
    static constexpr int NavigationWidth = 200;

    WebView* navigationWebView = withWidth(new WebView, NavigationWidth);
    OLTabView* contentTabView = new OLTabView;

    QWidget* root = Row{navigationWebView, grow(contentTabView)}.gap(Gap::None).align(Align::Fill);
};

struct OLDashboardPreviewView {
    WebView* previewWebView = new WebView;

    QWidget* root = Stack{previewWebView};
};

} // namespace ol::ui

/*
 * Supplies the windows, dialogs and views that the window tests act on, all built from the same
 * few widgets. The templates add a log to a given controller base and create the widgets when that
 * base asks for its window or view. Until then ui is null, so a test has to load or show a probe
 * before it touches a widget.
 */
#pragma once

#include "core_ui/controllers/OLDialogWindowController.h"
#include "core_ui/controllers/OLViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ol::probes {

/// A wrapping label, a field and two buttons.
struct ProbeView {
    // Members are initialized before this body runs, so the widgets exist here. Adding them to the
    // layout makes them children of root, which then deletes them; ProbeView deletes nothing
    // itself.
    ProbeView()
    {
        label->setWordWrap(true);
        auto* layout = new QVBoxLayout(root);
        for (QWidget* widget : std::initializer_list<QWidget*>{label, field, ok, cancel})
            layout->addWidget(widget);
    }

    QLabel* label = new QLabel(u"Short"_s);
    QLineEdit* field = new QLineEdit;
    QPushButton* ok = new QPushButton(u"OK"_s);
    QPushButton* cancel = new QPushButton(u"Cancel"_s);
    QWidget* root = new QWidget;
};

/// Writes down the hooks that it hears.
template <typename Base>
class WindowProbe : public Base {
public:
    QStringList log;
    // Set to false, it makes the window refuse to close; the request is logged either way.
    bool agreesToClose = true;
    std::unique_ptr<ProbeView> ui;

protected:
    QWidget* loadWindow() override
    {
        ui = std::make_unique<ProbeView>();
        return ui->root;
    }

    bool windowShouldClose() override
    {
        log << u"should close"_s;
        return agreesToClose;
    }

    void windowWillClose() override { log << u"will close"_s; }
};

using Window = WindowProbe<OLWindowController>;

class Dialog : public WindowProbe<OLDialogWindowController> {
public:
    int cancelCount = 0;

    // Counts the call and passes it on, so the dialog still closes as usual.
    void closeDialogCancel() override
    {
        ++cancelCount;
        OLDialogWindowController::closeDialogCancel();
    }

protected:
    // The buttons exist only once loadWindow() has filled ui, so they cannot be registered
    // earlier.
    void windowDidLoad() override { setDialogButtons(ui->ok, ui->cancel); }
};

template <typename Base>
class ViewProbe : public Base {
public:
    QStringList log;
    std::unique_ptr<ProbeView> ui;

protected:
    QWidget* loadView() override
    {
        ui = std::make_unique<ProbeView>();
        return ui->root;
    }

    void viewDidLoad() override { log << u"load"_s; }
    void viewDidAppear() override { log << u"appear"_s; }
    void viewWillDisappear() override { log << u"disappear"_s; }
};

using View = ViewProbe<OLViewController>;

// The caller has to keep the returned pointer, since the parent window goes when it is dropped.
inline std::shared_ptr<Window> shownWindow()
{
    auto controller = make<Window>();
    controller->showWindow();
    return controller;
}

} // namespace ol::probes

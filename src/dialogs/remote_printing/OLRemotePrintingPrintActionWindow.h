/*
 * Lays out the dialog that asks what to do with a remote print job: a card about the document,
 * three choices with the printer list under the first, then a check box and the buttons. The
 * member initialisers create the widgets, and the controller fills and binds them afterwards.
 */
#pragma once

#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "dialogs/remote_printing/RemotePrintingTexts.h"
#include "foundation/CommonTexts.h"

namespace ol::ui {

// root arranges the widgets declared above it and has to stay last, since members are initialised
// in the order of their declaration.
struct OLRemotePrintingPrintActionWindow {
    QLabel* documentName = strong();
    QLabel* numberOfPages = caption();
    QRadioButton* printDocument = radioButton(L10nGlobal::IDS_PRINTACTION_PRINT);
    QComboBox* printer = named(comboBox(), L10nGlobal::IDS_PRINTACTION_PRINTER);
    QRadioButton* openSystemPrintingWindow = radioButton(L10nGlobal::IDS_PRINTACTION_SYSTEM_WINDOW);
    QRadioButton* openDocument = radioButton(L10nGlobal::IDS_PRINTACTION_OPEN);
    QCheckBox* dontAskAgain = checkBox(L10nGlobal::IDS_PRINTACTION_DONT_ASK);
    QPushButton* cancelButton = button(L10nGlobal::IDS_CANCEL);
    QPushButton* okButton = accentButton(L10nGlobal::IDS_OK);

    QWidget* root = Page{
        title(L10nGlobal::IDS_PRINTACTION_TITLE),
        Card{Row{glyphView(u"description"_s, Metric::LargeIcon, ColorRole::Accent),
                 grow(Column{documentName, numberOfPages}.gap(Gap::None))}
                 .gap(Gap::Medium)}
            .margins(Gap::Medium),
        Column{printDocument, Row{grow(printer)}.margins(Gap::Window, 0, 0, 0), openSystemPrintingWindow, openDocument},
        separator(),
        dontAskAgain,
        ButtonRow{cancelButton, okButton},
    };
};

} // namespace ol::ui

/*
 * Shared pieces for pages that start an outgoing connection: the mode choice, a two-card row, and
 * the bindings that tie them to an OutgoingConnectionViewModel. The bindings and the label are all
 * derived from the view model's state, so the widgets keep no connection state of their own.
 */
#pragma once

#include "core_ui/bindings/Binder.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/CommonTexts.h"
#include "main_window_pages/PageTexts.h"
#include "view_models/main_window_pages/remote_control/OLMainWindowRCOutgoingViewModel.h"

namespace ol {

namespace ui {

/// The choice between remote control and file transfer.
struct ConnectionModeChoice {
    QRadioButton* remoteControl = radioButton(L10nGlobal::IDS_BUDDY_REMOTE_CONTROL);
    QRadioButton* fileTransfer = radioButton(L10nGlobal::IDS_FTRANS);

    // Members are initialized in the order they are declared, so this must stay below the buttons
    // it lays out.
    QWidget* root = Column{remoteControl, fileTransfer};
};

/// Two cards of the same width and height.
inline QWidget* sideBySide(QWidget* first, QWidget* second)
{
    return Row{grow(aligned(first, Align::Fill)), grow(aligned(second, Align::Fill))}.gap(Gap::Large);
}

} // namespace ui

/// Whether a new connection can be started now. Can be observed.
inline bool canStartConnection(const OutgoingConnectionViewModel& outgoing)
{
    return outgoing.rcOutgoingConnectionControlsEnabled() && !outgoing.connectingRemoteControl();
}

inline QString connectButtonLabel(const OutgoingConnectionViewModel& outgoing)
{
    return outgoing.connectingRemoteControl() ? L10nGlobal::IDS_ABORT_CONNECTION : L10nGlobal::IDS_CONNECT;
}

/// The button offers to connect, if `hasPartner`, and to stop while `outgoing` is connecting.
inline void bindConnectButton(Binder& binder, QPushButton* button, QWidget* progress,
                              const OutgoingConnectionViewModel& outgoing, const Reader<bool>& hasPartner = true)
{
    binder.bindText(button, [&outgoing] { return connectButtonLabel(outgoing); });
    // hasPartner is captured by value because its default is a temporary that ends with the call.
    // outgoing is captured by reference and must outlive the binding.
    binder.bindEnabled(button, [&outgoing, hasPartner] {
        // While connecting, canStartConnection() is false, so the first test alone keeps the
        // button enabled for stopping.
        return outgoing.connectingRemoteControl() || (canStartConnection(outgoing) && hasPartner());
    });
    binder.bindVisible(progress, outgoing.connectingRemoteControl);
}

inline void bindConnectionMode(Binder& binder, const ui::ConnectionModeChoice& choice,
                               OutgoingConnectionViewModel& outgoing)
{
    binder.bindChoice<OLConnectionMode>({{choice.remoteControl, OLConnectionMode::RemoteControl},
                                         {choice.fileTransfer, OLConnectionMode::FileTransfer}},
                                        outgoing.connectionMode);
    // Qt disables children along with their parent, so a radio button is usable only if both this
    // condition and its own flag below hold.
    binder.bindEnabled(choice.root, [&outgoing] { return canStartConnection(outgoing); });
    binder.bindEnabled(choice.remoteControl, outgoing.remoteControlEnabled);
    binder.bindEnabled(choice.fileTransfer, outgoing.fileTransferEnabled);
}

} // namespace ol

#pragma once

#include "foundation/Callback.h"
#include "foundation/Error.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace ol {

// A connector carries one feature of a running session, for as long as the session's user interaction holds it.
// Each reply comes exactly once. A question that is dismissed, runs out, is asked anew or outlives its session is
// answered with no.

class OLSessionRecordingConnectorDelegate {
public:
    virtual ~OLSessionRecordingConnectorDelegate() = default;

    /// A recording has ended. The reply names the file to keep it in, or nothing to discard it.
    /// As a session often ends together with its recording, this question outlives the session.
    virtual void askWhereToSaveRecording(const QString& suggestedName,
                                         Callback<void(const std::optional<QUrl>&)> reply) = 0;
    virtual void showRecordingError(const Error& error) = 0;
};

class OLConfirmRecordingConnectorDelegate {
public:
    virtual ~OLConfirmRecordingConnectorDelegate() = default;

    /// The partner wants to record the session. No seconds, no countdown.
    virtual void confirmRecording(const QString& displayName, int timerSeconds, Callback<void(bool allowed)> reply) = 0;
};

class OLControlRemoteOLConnectorDelegate {
public:
    virtual ~OLControlRemoteOLConnectorDelegate() = default;

    /// The user has tried to work this application's own windows on the partner's computer, which takes the
    /// partner's consent. The reply says whether to ask for it.
    virtual void confirmRequestForControl(const QString& displayName, Callback<void(bool ask)> reply) = 0;
    virtual void controlDenied(const QString& displayName) = 0;
};

class OLReceivedMessageBoxConnectorDelegate {
public:
    virtual ~OLReceivedMessageBoxConnectorDelegate() = default;

    /// The partner's side has sent a message. An empty title stands for a general one.
    virtual void showReceivedMessage(const QString& title, const QString& message) = 0;
};

class OLSessionRecordingConnectorViewModel {
public:
    virtual ~OLSessionRecordingConnectorViewModel() = default;

    std::weak_ptr<OLSessionRecordingConnectorDelegate> delegate;
};

class OLConfirmRecordingConnectorViewModel {
public:
    virtual ~OLConfirmRecordingConnectorViewModel() = default;

    std::weak_ptr<OLConfirmRecordingConnectorDelegate> delegate;
};

class OLControlRemoteOLConnectorViewModel {
public:
    virtual ~OLControlRemoteOLConnectorViewModel() = default;

    std::weak_ptr<OLControlRemoteOLConnectorDelegate> delegate;
};

class OLReceivedMessageBoxConnectorViewModel {
public:
    virtual ~OLReceivedMessageBoxConnectorViewModel() = default;

    std::weak_ptr<OLReceivedMessageBoxConnectorDelegate> delegate;
};

/// Keeps the clipboards of both sides alike.
class OLClipboardConnectorViewModel {
public:
    virtual ~OLClipboardConnectorViewModel() = default;
};

/// Shows where the partner points on this screen.
class OLMarkerManagerViewModel {
public:
    virtual ~OLMarkerManagerViewModel() = default;
};

/// Records an incoming session on this computer.
class OLServerRecordingConnectorViewModel {
public:
    virtual ~OLServerRecordingConnectorViewModel() = default;
};

struct OLSessionRecordingConnectorViewModelFactory {
    Callback<std::shared_ptr<OLSessionRecordingConnectorViewModel>()> newSessionRecordingConnectorViewModel;
};

struct OLConfirmRecordingConnectorViewModelFactory {
    Callback<std::shared_ptr<OLConfirmRecordingConnectorViewModel>()> newConfirmRecordingConnectorViewModel;
};

struct OLControlRemoteOLConnectorViewModelFactory {
    Callback<std::shared_ptr<OLControlRemoteOLConnectorViewModel>()> newControlRemoteOLConnectorViewModel;
};

struct OLReceivedMessageBoxConnectorViewModelFactory {
    Callback<std::shared_ptr<OLReceivedMessageBoxConnectorViewModel>()> newReceivedMessageBoxConnectorViewModel;
};

struct OLClipboardConnectorViewModelFactory {
    Callback<std::shared_ptr<OLClipboardConnectorViewModel>()> newClipboardConnectorViewModel;
};

struct OLMarkerManagerViewModelFactory {
    Callback<std::shared_ptr<OLMarkerManagerViewModel>()> newMarkerManagerViewModel;
};

struct OLServerRecordingConnectorViewModelFactory {
    Callback<std::shared_ptr<OLServerRecordingConnectorViewModel>()> newServerRecordingConnectorViewModel;
};

} // namespace ol

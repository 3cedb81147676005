#pragma once

#include "foundation/Callback.h"

#include <QPoint>
#include <QString>

#include <memory>

namespace ol {

/// Positions are picture coordinates, and always lie inside the picture.
class OLRemoteScreenMouseViewModel {
public:
    virtual ~OLRemoteScreenMouseViewModel() = default;

    virtual void mouseMoved(QPoint position) = 0;
    virtual void mouseDown(Qt::MouseButton button, QPoint position) = 0;
    virtual void mouseUp(Qt::MouseButton button, QPoint position) = 0;
    /// `angleDelta` is in eighths of a degree: 120 is one notch of a wheel.
    virtual void scrollWheel(QPoint angleDelta, QPoint position) = 0;
};

struct OLRemoteScreenMouseViewModelFactory {
    Callback<std::shared_ptr<OLRemoteScreenMouseViewModel>()> newRemoteScreenMouseViewModel;
};

struct OLKeyStroke {
    int key = 0; ///< A `Qt::Key`.
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 nativeScanCode = 0;
};

class OLRemoteScreenKeyboardViewModel {
public:
    virtual ~OLRemoteScreenKeyboardViewModel() = default;

    /// Comes again for as long as the key repeats.
    virtual void keyDown(const OLKeyStroke& stroke) = 0;
    /// Also comes for each key that is still down when the picture loses the keyboard.
    virtual void keyUp(const OLKeyStroke& stroke) = 0;
};

struct OLRemoteScreenKeyboardViewModelFactory {
    Callback<std::shared_ptr<OLRemoteScreenKeyboardViewModel>()> newRemoteScreenKeyboardViewModel;
};

} // namespace ol

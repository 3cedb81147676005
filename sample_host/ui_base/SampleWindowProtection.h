/*
 * Stands in for window protection by recording the requests in public fields, where other code can
 * read them. Nothing is hidden from capture and no input is blocked.
 */
#pragma once

#include "view_models/ui_base/OLBlockRemoteInputViewModel.h"
#include "view_models/ui_base/OLGrabbing.h"

#include <QSet>

#include <memory>
#include <optional>

namespace ol::sample {

class SampleGrabbing : public OLGrabbing {
public:
    void addWindowNumberToExcludeFromGrabList(int windowNumber) override { excludedWindowNumbers.insert(windowNumber); }
    void removeWindowNumberFromExcludeFromGrabList(int windowNumber) override
    {
        excludedWindowNumbers.remove(windowNumber);
    }

    // A set, so a window added twice is held once, and a single removal takes it out.
    QSet<int> excludedWindowNumbers;
};

class SampleBlockRemoteInputViewModel : public OLBlockRemoteInputViewModel {
public:
    void blockRemoteInput(int windowNumber) override { blockedWindowNumber = windowNumber; }
    void unblockRemoteInput() override { blockedWindowNumber.reset(); }

    // Holds one window at most: blocking a second replaces the first. Empty while nothing is
    // blocked.
    std::optional<int> blockedWindowNumber;
};

inline OLBlockRemoteInputViewModelFactory blockRemoteInputViewModelFactory()
{
    return {[] { return std::make_shared<SampleBlockRemoteInputViewModel>(); }};
}

} // namespace ol::sample

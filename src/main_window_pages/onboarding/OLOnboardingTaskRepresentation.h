#pragma once

#include <QIcon>
#include <QString>
#include <QUrl>

#include <optional>

namespace ol {

class OLOnboardingTaskViewModel;

/// A task in words and pictures, as it stands now. An observer that makes one follows the task's state.
struct OLOnboardingTaskRepresentation {
    explicit OLOnboardingTaskRepresentation(const OLOnboardingTaskViewModel& task);

    QString title;
    QString summary;
    QString details;
    /// Null for a task of an unknown type, which has no link either.
    QIcon image;
    std::optional<QUrl> url;
    QIcon stateImage;
    /// What `stateImage` means.
    QString stateText;
};

} // namespace ol

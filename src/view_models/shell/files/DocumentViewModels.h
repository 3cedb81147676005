#pragma once

#include "foundation/Callback.h"

#include <QString>
#include <QUrl>

#include <tl/expected.hpp>

#include <memory>
#include <optional>

/// \file
/// The kinds of file that Prime can be asked to open.

namespace ol {

class OLPlayRecordingStartViewModel {
public:
    virtual ~OLPlayRecordingStartViewModel() = default;
    /// The host opens a player, or tells the user why it cannot.
    virtual void playRecordedSessionWithPath(const QString& path) = 0;
};

struct OLPlayRecordingStartViewModelFactory {
    Callback<std::shared_ptr<OLPlayRecordingStartViewModel>()> newPlayRecordingStartViewModel;
};

/// Only the last two are shown to the user.
enum class OLControlFileError { Unknown = 0, Unreadable = 1, IllegalId = 2, InvalidContent = 3 };

/// A control file names a partner to connect to.
class OLControlFileViewModel {
public:
    virtual ~OLControlFileViewModel() = default;
    virtual tl::expected<void, OLControlFileError> startConnectionWithControlFilePath(const QString& path) = 0;
};

struct OLControlFileViewModelFactory {
    Callback<std::shared_ptr<OLControlFileViewModel>()> newControlFileViewModel;
};

/// A session report is an archive that is read in the web browser.
class OLSessionReportingViewModel {
public:
    virtual ~OLSessionReportingViewModel() = default;

    /// False if the file is missing or damaged.
    virtual bool unzipSessionReportAndSaveDataJsFileWithSessionReportFilePath(const QString& path) = 0;
    /// The page of the report that was unpacked last.
    virtual std::optional<QUrl> localHtmlUrl() const = 0;
    virtual void clearUnzippedSessionReportData() = 0;
};

struct OLSessionReportingViewModelFactory {
    Callback<std::shared_ptr<OLSessionReportingViewModel>()> newSessionReportingViewModel;
};

} // namespace ol

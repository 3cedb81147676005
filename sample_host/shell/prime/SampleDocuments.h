#pragma once

#include "view_models/shell/files/DocumentViewModels.h"

#include <QTemporaryDir>

namespace ol::sample {

/// Opens the sample's three kinds of file. A control file is the line `partner=731204668`, and a session report is
/// plain text.
class SampleDocuments final : public OLPlayRecordingStartViewModel,
                              public OLControlFileViewModel,
                              public OLSessionReportingViewModel {
public:
    static inline const QString recordingExtension = QStringLiteral("olrec");
    static inline const QString controlFileExtension = QStringLiteral("olc");
    static inline const QString sessionReportExtension = QStringLiteral("olreport");

    void playRecordedSessionWithPath(const QString& path) override;
    tl::expected<void, OLControlFileError> startConnectionWithControlFilePath(const QString& path) override;
    bool unzipSessionReportAndSaveDataJsFileWithSessionReportFilePath(const QString& path) override;
    std::optional<QUrl> localHtmlUrl() const override;
    void clearUnzippedSessionReportData() override { m_reportFolder.reset(); }

    Callback<void(const QString& path)> play;
    Callback<void(const QString& identifier)> connectTo;

private:
    std::optional<QTemporaryDir> m_reportFolder;
};

} // namespace ol::sample

#pragma once

#include "sample_host/ui_base/web/LoopbackServer.h"
#include "view_models/dialogs/creative/OLCreativeViewModel.h"

#include <QStringList>

namespace ol::sample {

/// An announcement served from loopback. Its two links close it, and one opens the web site as well.
class SampleCreativeViewModel : public OLCreativeViewModel {
public:
    explicit SampleCreativeViewModel(bool inMainWindow = false);

    bool performHTMLActionWithUrl(const QUrl& url) override;
    void didSucceed() override { reports.append(QStringLiteral("success")); }
    void didTimeout() override { reports.append(QStringLiteral("timeout")); }
    void didRedirect() override { reports.append(QStringLiteral("redirect")); }
    void didFailWithHttpError(int statusCode) override { reports.append(QString::number(statusCode)); }

    LoopbackServer server;
    /// What the window has reported, oldest first.
    QStringList reports;
};

} // namespace ol::sample

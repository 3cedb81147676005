#pragma once

#include "view_models/ui_base/OLWebViewDataSource.h"

#include <QStringList>

namespace ol::sample {

/// A page that shows both directions of the bridge: it keeps its notes with the host, which tells it of each.
class SampleNotesPage : public OLWebViewDataSource {
public:
    SampleNotesPage();

    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override;

private:
    QStringList m_notes;
};

} // namespace ol::sample

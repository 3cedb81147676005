#pragma once

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>

namespace ol {

/// Names a widget of the widget panel. A host can store `rawValue`; a panel passes over one that it does not know.
struct OLWidgetIdentifier {
    static const OLWidgetIdentifier sessionList;
    static const OLWidgetIdentifier screen;
    static const OLWidgetIdentifier video;

    bool operator==(const OLWidgetIdentifier&) const = default;
    friend size_t qHash(const OLWidgetIdentifier& identifier, size_t seed = 0)
    {
        return qHash(identifier.rawValue, seed);
    }

    QString rawValue;
};

inline const OLWidgetIdentifier OLWidgetIdentifier::sessionList{QStringLiteral("sessionList")};
inline const OLWidgetIdentifier OLWidgetIdentifier::screen{QStringLiteral("screen")};
inline const OLWidgetIdentifier OLWidgetIdentifier::video{QStringLiteral("video")};

/// How the widgets of a panel are laid out. A widget that is in neither set opens as it does by default.
class OLUISessionState {
public:
    virtual ~OLUISessionState() = default;

    virtual QList<OLWidgetIdentifier> widgetOrder() const { return {}; }
    virtual QSet<OLWidgetIdentifier> collapsedWidgets() const { return {}; }
    virtual QSet<OLWidgetIdentifier> expandedWidgets() const { return {}; }
};

} // namespace ol

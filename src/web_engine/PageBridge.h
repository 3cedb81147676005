#pragma once

#include <QJsonArray>
#include <QObject>
#include <QVariant>

#include <functional>

class QWebEnginePage;

namespace ol {

/// Gives the main frame of a page its `host.call`. The page can reach every slot, property and
/// invokable of this object, so it has only the one.
class PageBridge : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QVariant(const QString& name, const QVariantList& arguments)>;

    PageBridge(QWebEnginePage& page, Handler handler);

    /// Gives the text of a JSON array that holds the answer: the channel turns a QJsonValue into a list.
    Q_INVOKABLE QString call(const QString& name, const QJsonArray& arguments);

private:
    Handler m_handler;
};

/// A script that calls the function at the dotted path `function`, if there is one.
QString scriptCalling(const QString& function, const QVariantList& arguments);

} // namespace ol

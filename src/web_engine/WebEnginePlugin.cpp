#include "ui_base/web/WebEngine.h"
#include "web_engine/EnginePageView.h"

#include <QQuickWindow>
#include <QtWebEngineQuick>

#include <unistd.h>

namespace ol {

class WebEnginePlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OL_WEB_ENGINE_IID)
    Q_INTERFACES(ol::WebEngine)

public:
    WebEnginePlugin()
    {
        // The engine refuses to start its sandbox as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

        // Without the first call the engine crashes in a program that is already running. Without
        // the second, a window is made anew when it gets its first web view.
        QtWebEngineQuick::initialize();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    WebPage* newPage(const WebRequest& request, WebPageEvents events) override
    {
        return new EnginePageView(request, std::move(events));
    }
};

} // namespace ol

#include "WebEnginePlugin.moc"

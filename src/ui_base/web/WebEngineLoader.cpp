/*
 * Hands out the engine behind web pages: a replacement if one has been set, otherwise the plugin.
 * The folders are searched once, at the first call that finds no replacement, and the outcome is
 * kept even if it is null.
 */
#include "ui_base/web/WebEngineLoader.h"

#include "foundation/Logging.h"
#include "ui_base/web/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace ol {

namespace {

// An empty optional means that the plugin counts; a null pointer inside it means that there is no
// engine.
std::optional<std::shared_ptr<WebEngine>>& replacement()
{
    static std::optional<std::shared_ptr<WebEngine>> engine;
    return engine;
}

WebEngine* loadPlugin()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders{programFolder.path(), programFolder.filePath(u"../lib/orvalink"_s)};
    folders += QCoreApplication::libraryPaths();

    for (const QString& folder : std::as_const(folders)) {
        const QString path = QDir(folder).filePath(u"orvalink-web-engine.so"_s);
        if (!QFile::exists(path))
            continue;
        // Destroying a QPluginLoader does not unload its plugin, so the engine outlives this loop.
        QPluginLoader loader(path);
        if (auto* engine = qobject_cast<WebEngine*>(loader.instance()))
            return engine;
        // The search goes on, so a broken plugin in one folder does not hide a working one in the
        // next.
        qCWarning(lcUi) << "Cannot load the web engine:" << loader.errorString();
    }
    return nullptr;
}

} // namespace

WebEngine* currentWebEngine()
{
    if (replacement())
        return replacement()->get();
    static WebEngine* const plugin = loadPlugin();
    return plugin;
}

void replaceWebEngine(std::shared_ptr<WebEngine> engine)
{
    replacement() = std::move(engine);
}

void restoreWebEngine()
{
    replacement().reset();
}

} // namespace ol

#include "web_engine/PageBridge.h"

#include <QFile>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

using namespace Qt::StringLiterals;

namespace ol {

namespace {

constexpr auto HostScript = R"(
    const bridge = new Promise(resolve =>
        new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.bridge)));
    window.host = Object.freeze({
        call: async (name, ...values) => JSON.parse(await (await bridge).call(String(name), values))[0],
    });
)"_L1;

constexpr auto CallingScript = R"(([path, values]) => {
    let owner = window, target = window;
    for (const key of path.split("."))
        [owner, target] = [target, target?.[key]];
    if (typeof target === "function")
        target.apply(owner, values);
})"_L1;

QString toJson(const QJsonArray& values)
{
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

QString channelClientScript()
{
    QFile file(u":/qtwebchannel/qwebchannel.js"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

PageBridge::PageBridge(QWebEnginePage& page, Handler handler)
    : QObject(&page)
    , m_handler(std::move(handler))
{
    auto* channel = new QWebChannel(&page);
    channel->registerObject(u"bridge"_s, this);
    page.setWebChannel(channel);

    QWebEngineScript script;
    script.setSourceCode(u"(() => {"_s + channelClientScript() + HostScript + u"})();"_s);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page.scripts().insert(script);
}

QString PageBridge::call(const QString& name, const QJsonArray& arguments)
{
    return toJson({QJsonValue::fromVariant(m_handler(name, arguments.toVariantList()))});
}

QString scriptCalling(const QString& function, const QVariantList& arguments)
{
    return u"(%1)(%2)"_s.arg(CallingScript, toJson({function, QJsonArray::fromVariantList(arguments)}));
}

} // namespace ol

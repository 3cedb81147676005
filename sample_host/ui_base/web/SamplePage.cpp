#include "sample_host/ui_base/web/SamplePage.h"

#include "core_ui/theme/Theme.h"

using namespace Qt::StringLiterals;

namespace ol::sample {

namespace {

constexpr std::pair<QLatin1StringView, ColorRole> Variables[] = {
    {"window"_L1, ColorRole::Window},
    {"surface"_L1, ColorRole::Surface},
    {"sidebar"_L1, ColorRole::Sidebar},
    {"border"_L1, ColorRole::Border},
    {"text"_L1, ColorRole::Text},
    {"secondary"_L1, ColorRole::SecondaryText},
    {"tertiary"_L1, ColorRole::TertiaryText},
    {"accent"_L1, ColorRole::Accent},
    {"on-accent"_L1, ColorRole::TextOnAccent},
    {"selection"_L1, ColorRole::Selection},
    {"hover"_L1, ColorRole::Hover},
    {"good"_L1, ColorRole::Good},
    {"warning"_L1, ColorRole::Warning},
    {"bad"_L1, ColorRole::Bad},
};

constexpr auto Style = R"(
* { box-sizing: border-box; }
[hidden] { display: none !important; }
html, body { height: 100%; margin: 0; }
body { background: var(--window); color: var(--text); font: 13px/1.45 Inter, sans-serif; }
main { display: flex; flex-direction: column; gap: 12px; min-height: 100%; padding: 24px; }
h1, h2, p { margin: 0; overflow-wrap: anywhere; }
h1 { font-size: 22px; font-weight: 600; }
h2 { font-size: 15px; font-weight: 600; }
a { color: var(--accent); text-decoration: none; }
a:hover { text-decoration: underline; }
label, .secondary { color: var(--secondary); }
.figure { font: 26px "JetBrains Mono", monospace; }
.row { display: flex; align-items: center; gap: 8px; }
.column, .card { display: flex; flex-direction: column; gap: 8px; }
.card { padding: 20px; background: var(--surface); border: 1px solid var(--border); border-radius: 10px; }
.row > .card + .card { margin-left: 4px; }
.grow { flex: 1; min-width: 0; }
input { accent-color: var(--accent); }
button, select, textarea, input:not([type=radio], [type=checkbox]) {
    min-height: 30px; padding: 4px 10px; font: inherit; color: var(--text);
    background: var(--surface); border: 1px solid var(--border); border-radius: 6px;
}
textarea { resize: none; }
button { padding: 4px 14px; font-weight: 500; white-space: nowrap; }
button:hover { background: var(--hover); }
button:disabled { opacity: .5; }
button.accent { color: var(--on-accent); background: var(--accent); border-color: var(--accent); }
::placeholder { color: var(--tertiary); }
::selection { background: var(--selection); }
:focus-visible { outline: 2px solid var(--accent); outline-offset: -1px; }
button.accent:focus-visible, a:focus-visible { outline-offset: 1px; }
::-webkit-scrollbar { width: 8px; height: 8px; }
::-webkit-scrollbar-thumb { background: var(--border); border-radius: 4px; }
)"_L1;

QLatin1StringView nameOf(Appearance appearance)
{
    return appearance == Appearance::Dark ? "dark"_L1 : "light"_L1;
}

QString colorsFor(Appearance appearance)
{
    QString rule = u":root[data-appearance=%1] { color-scheme: %1;"_s.arg(nameOf(appearance));
    for (const auto& [name, role] : Variables)
        rule += u" --%1: %2;"_s.arg(name, Theme::color(role, appearance).name());
    return rule + u" }\n"_s;
}

} // namespace

QString samplePage(const QString& title, const QString& body)
{
    const QString style = colorsFor(Appearance::Light) + colorsFor(Appearance::Dark) + Style;
    return uR"(<!doctype html><html lang="en" data-appearance="%1"><meta charset="utf-8"><title>%2</title><style>%3</style><body>%4</body></html>)"_s
        .arg(nameOf(Theme::appearance().get()), title.toHtmlEscaped(), style, body);
}

} // namespace ol::sample

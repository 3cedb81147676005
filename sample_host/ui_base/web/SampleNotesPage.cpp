#include "sample_host/ui_base/web/SampleNotesPage.h"

#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {

namespace {

constexpr auto Body = R"html(
<main>
  <h1>Session notes</h1>
  <p class="secondary">Whoever helps on this computer next will see these. <a href="https://example.com/help/notes">Learn more</a></p>
  <div id="notes" class="column grow"></div>
  <form id="form" class="row">
    <input id="text" class="grow" placeholder="Write a note" aria-label="Note" autocomplete="off">
    <button class="accent">Add note</button>
  </form>
</main>
<script>
  function showNote(note) {
    notes.append(Object.assign(document.createElement("p"), { className: "card", textContent: note }));
    form.scrollIntoView();
  }
  form.onsubmit = event => {
    event.preventDefault();
    host.call("addNote", text.value);
    form.reset();
  };
  host.call("notes").then(all => all.forEach(showNote));
</script>
)html";

} // namespace

SampleNotesPage::SampleNotesPage()
    : m_notes{u"Reinstalled the printer driver. The test page came out fine."_outside,
              u"The backup runs at 18:00, so do not restart the computer then."_outside}
{
    content.set(WebContent{.html = samplePage(u"Session notes"_s, QString::fromUtf8(Body))});
}

QVariant SampleNotesPage::handlePageCall(const QString& name, const QVariantList& arguments)
{
    if (name == u"notes")
        return m_notes;

    if (const QString note = arguments.value(0).toString().trimmed(); name == u"addNote" && !note.isEmpty()) {
        m_notes.append(note);
        callPageFunction(u"showNote"_s, {note});
    }
    return {};
}

} // namespace ol::sample

/*
 * Provides a feedback form as an HTML page and answers the calls that the page makes to its host.
 * The factory ties a view model to the data source that holds the page, and from then on the
 * page's script drives the window. It calls "open" for its question and the form size, "send" to
 * swap the form for a smaller thank-you text, and "close" to end.
 */
#include "sample_host/dialogs/feedback/SampleFeedback.h"

#include "dialogs/feedback/OLFeedbackWindowControllerFactoryImpl.h"
#include "foundation/Object.h"
#include "sample_host/support/OutsideText.h"
#include "sample_host/ui_base/web/SamplePage.h"

namespace ol::sample {

namespace {

constexpr QSize formSize(460, 340);
constexpr QSize thanksSize(460, 170);

constexpr auto Body = R"html(
<style>
  #rating label { color: var(--text); gap: 8px; margin-right: 16px; }
  #rating input { appearance: none; width: 16px; height: 16px; margin: 0; border: 1px solid var(--tertiary);
                  border-radius: 50%; background: var(--surface); }
  #rating input:checked { border-color: var(--accent);
                          background: radial-gradient(var(--on-accent) 0 3px, var(--accent) 3.5px); }
  footer { justify-content: flex-end; }
</style>
<main id="form">
  <h1 id="question"></h1>
  <p class="secondary">A sentence is enough. We read every one.</p>
  <div id="rating" class="row" role="radiogroup" aria-label="Rating">
    <label class="row"><input type="radio" name="rating" value="good" checked>Good</label>
    <label class="row"><input type="radio" name="rating" value="fair">Fair</label>
    <label class="row"><input type="radio" name="rating" value="poor">Poor</label>
  </div>
  <textarea id="comment" class="grow" placeholder="What should we do better?" aria-label="Comment"></textarea>
  <footer class="row"><button onclick="host.call('close')">Cancel</button><button id="send" class="accent">Send</button></footer>
</main>
<main id="thanks" hidden>
  <h1>Thank you</h1>
  <p id="receipt" class="secondary grow"></p>
  <footer class="row"><button class="accent" onclick="host.call('close')">Close</button></footer>
</main>
<script>
  host.call("open").then(text => question.textContent = text);
  send.onclick = async () => {
    receipt.textContent = await host.call("send", rating.querySelector(":checked").value, comment.value);
    form.hidden = true;
    thanks.hidden = false;
  };
</script>
)html";

// Answers host.call() by name. Names and argument order are a contract with the script above, so a
// call that is renamed or reordered there must change here too.
class FeedbackPage final : public OLWebViewDataSource {
public:
    FeedbackPage(OLFeedbackType type, std::weak_ptr<OLFeedbackViewModel> viewModel)
        : m_isAboutSession(type == OLFeedbackType::SessionToolbar || type == OLFeedbackType::SessionTouchBar)
        , m_viewModel(std::move(viewModel))
    {
        content.set(WebContent{.html = samplePage(u"Feedback"_s, QString::fromUtf8(Body))});
    }

    QVariant handlePageCall(const QString& name, const QVariantList& arguments) override
    {
        const auto viewModel = m_viewModel.lock();
        // Both links are weak. If the view model or its window is gone, the page gets an empty
        // QVariant and nothing is resized or closed.
        const auto window = viewModel ? viewModel->delegate.lock() : nullptr;
        if (!window)
            return {};

        if (name == u"open") {
            window->resizeToSize(formSize, true);
            return m_isAboutSession ? u"How is this session going?"_outside : u"How do you like Orvalink?"_outside;
        }
        if (name == u"send") {
            window->resizeToSize(thanksSize, false);
            // The script passes the rating first, so "good" gives "We have noted your rating:
            // good." Without arguments, value(0) is empty and so is the rating in the text.
            return u"We have noted your rating: %1."_s.arg(arguments.value(0).toString());
        }
        if (name == u"close")
            window->closeFeedback();
        return {};
    }

private:
    // Settled once from the type: the toolbar and touch bar types ask about the session, the
    // others about the program.
    const bool m_isAboutSession;
    // Weak, because the view model holds this page as its data source. A shared pointer back would
    // form a cycle, and neither would be freed.
    const std::weak_ptr<OLFeedbackViewModel> m_viewModel;
};

} // namespace

OLFeedbackViewModelFactory feedbackViewModelFactory()
{
    return {[](OLFeedbackType type) {
        auto viewModel = make<OLFeedbackViewModel>();
        // The view model has to exist first, since the page takes a weak pointer to it.
        viewModel->webViewDataSource = make<FeedbackPage>(type, viewModel);
        return viewModel;
    }};
}

std::shared_ptr<OLFeedbackWindowControllerFactory> feedbackWindowControllerFactory(std::shared_ptr<OLGrabbing> grabbing)
{
    return make<OLFeedbackWindowControllerFactoryImpl>(feedbackViewModelFactory(), std::move(grabbing));
}

} // namespace ol::sample

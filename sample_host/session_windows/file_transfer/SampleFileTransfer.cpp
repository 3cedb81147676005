/*
 * Answers a request to start a file transfer with the result set in the partner, along with a
 * factory for the window's view model. If the partner asks for confirmation, the notice to wait
 * goes out first and the answer follows three seconds later.
 */
#include "sample_host/session_windows/file_transfer/SampleFileTransfer.h"

#include "sample_host/session_windows/file_transfer/SampleFileTransferWindowViewModel.h"
#include "sample_host/support/Answers.h"

namespace ol::sample {

namespace {

constexpr std::chrono::seconds TimeToConfirm(3);

class SampleStartup : public Object, public OLFileTransferStartupViewModel {
public:
    explicit SampleStartup(FileTransferPartner partner)
        : m_partner(std::move(partner))
    {
    }

    void initializeSession(ResultCallback resultCallback, Callback<void()> confirmationCallback) override
    {
        // Copies the partner and the callback, because it can run after this method has returned.
        // The factory goes along whatever the result is.
        const auto answer = [partner = m_partner, resultCallback] {
            resultCallback(partner.answer, {[partner] { return make<SampleFileTransferWindowViewModel>(partner); }});
        };
        if (m_partner.asksForConfirmation) {
            respond(this, confirmationCallback);
            dispatchAfter(this, TimeToConfirm, answer);
        } else {
            respond(this, answer);
        }
    }

private:
    const FileTransferPartner m_partner;
};

} // namespace

OLFileTransferStartupViewModelFactory fileTransferStartupViewModelFactory(const FileTransferPartner& partner)
{
    return {[partner] { return make<SampleStartup>(partner); }};
}

} // namespace ol::sample

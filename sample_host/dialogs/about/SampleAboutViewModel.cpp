/*
 * Fills an about dialog's view model with fixed build data and the caller's edition title, and
 * supplies a factory that makes a fresh model on each call.
 */
#include "sample_host/dialogs/about/SampleAboutViewModel.h"

#include "foundation/Object.h"
#include "sample_host/support/SampleComputer.h"

namespace ol::sample {

SampleAboutViewModel::SampleAboutViewModel(const QString& editionTitle)
{
    title.set(editionTitle);
    version.set(u"1.0.0"_s);
    scmHash.set(u"4f9c2e1"_s);
    buildDate.set(QDateTime({2026, 3, 12}, {9, 41, 7}));
    orvalinkID.set(ownIdentifierText());
}

OLAboutDialogViewModelFactory SampleAboutViewModel::factory()
{
    return {[](const QString& title) { return make<SampleAboutViewModel>(title); }};
}

} // namespace ol::sample

/*
 * Declares an about dialog's view model that takes its edition title at construction, and a
 * factory for it.
 */
#pragma once

#include "view_models/dialogs/about/OLAboutDialogViewModel.h"

namespace ol::sample {

class SampleAboutViewModel : public OLAboutDialogViewModel {
public:
    explicit SampleAboutViewModel(const QString& editionTitle);

    static OLAboutDialogViewModelFactory factory();
};

} // namespace ol::sample

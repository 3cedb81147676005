#include "dialogs/request_help/OLRequestHelpWindowController.h"
#include "sample_host/dialogs/request_help/SampleRequestHelpViewModel.h"
#include "sample_host/support/Scene.h"

namespace ol::sample {

namespace {

void showNewRequest(Stage& stage)
{
    stage.show(make<OLRequestHelpWindowController>(make<SampleRequestHelpViewModel>()));
}

void showActiveRequest(Stage& stage)
{
    const auto viewModel = make<SampleRequestHelpViewModel>();
    viewModel->createNewSupportSessionWithName(u"Mara Okafor"_s, u"The printer at reception prints only blank pages."_s,
                                               {});
    stage.show(make<OLRequestHelpWindowController>(viewModel));
}

const Scenes scenes{
    {u"dialogs/request_help"_s, showNewRequest},
    {u"dialogs/request_help/active"_s, showActiveRequest},
};

} // namespace

} // namespace ol::sample

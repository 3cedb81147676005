#pragma once

#include "foundation/Callback.h"
#include "foundation/Observable.h"

#include <QString>

#include <memory>

namespace ol {

class OLSessionTitleViewModel {
public:
    virtual ~OLSessionTitleViewModel() = default;

    Observable<QString> title;
};

struct OLSessionTitleViewModelFactory {
    Callback<std::shared_ptr<OLSessionTitleViewModel>()> newSessionTitleViewModel;
};

} // namespace ol

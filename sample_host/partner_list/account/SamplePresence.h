#pragma once

#include "core_ui/desktop/Timer.h"
#include "foundation/Object.h"
#include "sample_host/partner_list/account/SampleAccount.h"

#include <chrono>
#include <memory>

namespace ol::sample {

/// For as long as it lives, a few partners of a filled account come and go.
class SamplePresence : public Object {
public:
    explicit SamplePresence(std::shared_ptr<SampleAccount> account)
    {
        m_timer.startRepeating(this, std::chrono::seconds(12), [this, account = std::move(account)] {
            const QStringList restless{u"Mail relay"_s, u"Yusuf Demir"_s, u"Workstation 10"_s};
            if (const Entry entry = account->entryNamed(restless[m_turn++ % restless.size()]))
                entry->presence.set(entry->isOnline() ? OLPLItemIndicatorType::Offline : OLPLItemIndicatorType::Online);
        });
    }

private:
    Timer m_timer;
    int m_turn = 0;
};

} // namespace ol::sample

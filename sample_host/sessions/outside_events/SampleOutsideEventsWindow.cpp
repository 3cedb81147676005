#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/controls/Controls.h"
#include "core_ui/layout/Layout.h"
#include "foundation/Strings.h"
#include "sample_host/sessions/outside_events/SampleOutsideEvents.h"

#include <QScreen>

namespace ol::sample {
namespace {

using namespace ui;
using Group = OutsideEvent::Group;

const QString windowTitle = u"Outside events"_s;

const std::pair<Group, QString> groupTitles[] = {
    {Group::Connection, u"Connection"_s},
    {Group::Invitations, u"Someone invites you"_s},
    {Group::SentInvitations, u"Nobody answers"_s},
    {Group::Account, u"Account"_s},
    {Group::Messages, u"Messages"_s},
    {Group::Computer, u"On this computer"_s},
};

struct OutsideEventsWindow {
    static constexpr int width = 420;

    QWidget* groups = Column{}.gap(Gap::Large).margins(Gap::Window, Gap::None, Gap::Window, Gap::Large);
    QLabel* outcome = caption();

    QWidget* root =
        Column{
            Column{heading(windowTitle), note(u"Simulate events from the network or the desktop."_s)}
                .gap(Gap::Tiny)
                .margins(Gap::Window, Gap::Large),
            grow(Scroll(groups)),
            BottomBar{grow(outcome)},
        }
            .gap(Gap::None);
};

class OutsideEventsWindowController final : public OLWindowController {
public:
    explicit OutsideEventsWindowController(std::shared_ptr<SampleOutsideEvents> events)
        : m_events(std::move(events))
    {
    }

private:
    QWidget* loadWindow() override
    {
        window()->setTitle(windowTitle);
        window()->setContentWidth(OutsideEventsWindow::width);
        m_view = std::make_unique<OutsideEventsWindow>();
        return m_view->root;
    }

    void windowDidLoad() override
    {
        observe(this, m_events->events, &OutsideEventsWindowController::showEvents);
        bindText(m_view->outcome, [this] {
            return m_events->outcome().isEmpty() ? u"Your answers appear here."_s : m_events->outcome();
        });
        // Out of the way of the main window, which opens in the middle, and of notifications, at the right.
        window()->move(window()->screen()->availableGeometry().topLeft() + QPoint(Gap::Window, Gap::Window));
    }

    void showEvents(const QList<OutsideEvent>& events)
    {
        clear(m_view->groups);
        for (const auto& [group, groupTitle] : groupTitles) {
            QList<QWidget*> buttons;
            for (const OutsideEvent& event : events) {
                if (event.group == group)
                    buttons.append(buttonFor(event));
            }
            if (buttons.isEmpty())
                continue;

            QWidget* section = Column{strong(groupTitle)};
            for (qsizetype i = 0; i < buttons.size(); i += 2)
                append(section, Grid(2, {buttons[i], i + 1 < buttons.size() ? buttons[i + 1] : new QWidget}));
            append(m_view->groups, section);
        }
    }

    QPushButton* buttonFor(const OutsideEvent& event)
    {
        QPushButton* result = button();
        result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bindText(result, event.title);
        onClick(result, [cause = event.cause] { cause(); });
        return result;
    }

    const std::shared_ptr<SampleOutsideEvents> m_events;
    std::unique_ptr<OutsideEventsWindow> m_view;
};

} // namespace

std::shared_ptr<OLWindowController> SampleOutsideEvents::newWindowController()
{
    return make<OutsideEventsWindowController>(sharedFrom(this));
}

} // namespace ol::sample

#include "core_ui/windows/OLWindow.h"
#include "sample_host/ui_base/SampleMessageBoxes.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/UiTest.h"
#include "ui_base/message_boxes/DelegatingRecoverableError.h"
#include "ui_base/message_boxes/OLAlert.h"

#include <gmock/gmock.h>

namespace ol::test {
namespace {

using testing::ElementsAre;

enum class Way { Retry = 7, SignOut, Cancel };

struct Recoverer : ErrorRecoveryDelegate<Way> {
    RecoveryOptions recoveryOptions() const override
    {
        return {{Way::Retry, u"Retry"_s}, {Way::SignOut, u"Sign out"_s}, {Way::Cancel, u"Cancel"_s}};
    }
    void attemptRecovery(Way way) override { taken << way; }

    QList<Way> taken;
};

using AlertTest = UiTest;

TEST_F(AlertTest, AnswersCountFromAThousandInTheOrderOfTheButtons)
{
    const OLAlert alert{.messageText = u"Remove it?"_s, .buttons = {u"Remove"_s, u"Cancel"_s}};
    const NextBox first;
    const NextBox second(&ShownBox::pressEscape);

    EXPECT_EQ(static_cast<int>(alert.runModal()), 1000);
    EXPECT_EQ(static_cast<int>(alert.runModal()), 1001);

    OLWindow parent;
    parent.show();
    std::optional<AlertResult> result;
    alert.beginSheet(&parent, [&](AlertResult answer) { result = answer; });
    parent.close();
    settle();
    EXPECT_EQ(result, AlertResult::NoAnswer);
}

TEST_F(AlertTest, TheChosenRecoveryReachesTheDelegateHoweverTheErrorIsShown)
{
    const auto recoverer = std::make_shared<Recoverer>();
    const Error error = DelegatingRecoverableError({u"No list"_s, u"Try again."_s}, recoverer);
    OLWindow parent;
    parent.show();

    const NextBox modal(u"Sign out"_s);
    presentError(error);
    EXPECT_EQ(modal.title, u"No list"_s);
    EXPECT_EQ(modal.message, u"Try again."_s);
    EXPECT_THAT(modal.buttons, ElementsAre(u"Retry"_s, u"Sign out"_s, u"Cancel"_s));

    presentErrorAsSheet(error, &parent);
    EXPECT_EQ(shownBox().sheetParent, &parent);
    shownBox().pressDefault();
    settle();

    sample::messageBoxFactory()->newMessageBoxWithError(error)->showMessageBox();
    EXPECT_EQ(shownBox().buttons, modal.buttons);
    shownBox().pressEscape();

    presentErrorAsSheet(error, &parent);
    parent.close();
    settle();

    EXPECT_THAT(recoverer->taken, ElementsAre(Way::SignOut, Way::Retry, Way::Cancel));
}

} // namespace
} // namespace ol::test

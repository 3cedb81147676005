/*
 * Shows the disclaimer and the terms of service as blocking dialogs and checks that accepting
 * returns true and the other ways out return false. The show call does not return before an
 * answer, so each answer is handed to whileBlocked() first and acts on the modal window.
 */
#include "core_ui/windows/Application.h"
#include "dialogs/agreements/AgreementWindowController.h"
#include "tests/support/UiTest.h"

#include <QPlainTextEdit>

namespace ol::test {
namespace {

using AgreementTest = UiTest;

TEST_F(AgreementTest, OnlyAcceptingIsAYes)
{
    const std::pair<std::function<void(OLWindow*)>, bool> answers[] = {
        {[](OLWindow* window) { click(window, u"Accept"_s); }, true},
        {[](OLWindow* window) { click(window, u"Decline"_s); }, false},
        {[](OLWindow* window) { pressKey(window, Qt::Key_Escape); }, false},
        {[](OLWindow* window) { window->performClose(); }, false},
    };
    for (const auto show :
         {OLDisclaimerWindowController::showDisclaimer, OLTermsOfServiceWindowController::showTermsOfService}) {
        for (const auto& [answer, accepted] : answers) {
            // The init capture gives the structured binding a name of its own, as C++17 lambdas
            // cannot capture such a binding directly.
            whileBlocked([&answer = answer] {
                const auto* text = find<QPlainTextEdit>(Application::modalWindow());
                // The tags must come out as written, not be taken as markup.
                EXPECT_EQ(text->toPlainText(), u"<b>Terms</b>");
                EXPECT_TRUE(text->isReadOnly());
                answer(Application::modalWindow());
            });
            EXPECT_EQ(show(u"<b>Terms</b>"_s), accepted);
            EXPECT_FALSE(Application::hasVisibleWindows());
        }
    }
}

} // namespace
} // namespace ol::test

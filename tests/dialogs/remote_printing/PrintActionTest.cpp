#include "core_ui/controllers/OLWindowController.h"
#include "core_ui/windows/OLWindow.h"
#include "dialogs/remote_printing/OLRemotePrintingWindowControllerFactory.h"
#include "sample_host/dialogs/remote_printing/SamplePrintAction.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QComboBox>

namespace ol::test {
namespace {

class PrintActionTest : public UiTest {
protected:
    PrintActionTest()
    {
        job->didFinish = [this](const QString& outcome) { outcomes.append(outcome); };
        const auto sheet =
            OLRemotePrintingWindowControllerFactoryImpl().newPrintActionWindowControllerWithViewModel(job);
        stage.show(new QWidget, {600, 500})->window()->olBeginSheet(sheet);
        controller = sheet;
        window = sheet->window();
        settle();
    }

    const std::shared_ptr<sample::SamplePrintAction> job = make<sample::SamplePrintAction>(u"Plan.pdf"_s, 2);
    QStringList outcomes;
    std::weak_ptr<OLWindowController> controller;
    OLWindow* window = nullptr;
};

TEST_F(PrintActionTest, PrintsOnTheChosenPrinterAndLetsItselfGo)
{
    EXPECT_TRUE(shows(window, u"2 pages"_s));
    pressKey(find<QComboBox>(window), Qt::Key_Down);
    click(window, u"Do not ask again in this session"_s);
    click(window, u"OK"_s);

    EXPECT_EQ(outcomes, QStringList{u"Printed Plan.pdf on Label printer"_s});
    EXPECT_TRUE(job->dontAskAgainInThisSession());
    EXPECT_TRUE(controller.expired());
}

TEST_F(PrintActionTest, OpeningTheDocumentDoesNotPrintIt)
{
    click(window, u"Choose print settings first"_s);
    EXPECT_TRUE(job->openSystemPrintingWindowState());
    click(window, u"Open the document without printing"_s);
    EXPECT_FALSE(find<QComboBox>(window)->isEnabled());
    click(window, u"OK"_s);

    EXPECT_EQ(outcomes, QStringList{u"Opened Plan.pdf"_s});
}

TEST_F(PrintActionTest, EscapeCancelsTheJob)
{
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(outcomes, QStringList{u"Discarded Plan.pdf"_s});
    EXPECT_TRUE(controller.expired());
}

} // namespace
} // namespace ol::test

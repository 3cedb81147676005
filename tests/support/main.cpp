#include "sample_host/support/ScenePlayer.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/SceneWalk.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    ol::test::registerSceneWalk();

    if (!qEnvironmentVariableIsSet("OL_PRIVATE_DISPLAY"))
        ol::sample::useOffscreenPlatform();
    const QApplication application(argc, argv);
    // No test may reach the desktop of the person who runs it.
    ol::Desktop::replace(std::make_shared<ol::test::FakeDesktop>());
    ol::sample::applySampleLook();

    return RUN_ALL_TESTS();
}

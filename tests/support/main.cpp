#include "sample_host/support/ScenePlayer.h"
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
    ol::sample::applySampleLook();

    return RUN_ALL_TESTS();
}

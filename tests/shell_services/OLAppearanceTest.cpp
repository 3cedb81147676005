/*
 * Checks two lookups of the appearance object: colours by name, and button image sets by name and
 * bundle. For the second, PNG files go into a temporary directory with one subdirectory per bundle
 * identifier, and the constructor is given that root.
 */
#include "shell_services/OLAppearance.h"

#include "core_ui/theme/OLColor.h"
#include "core_ui/theme/Theme.h"
#include "foundation/Strings.h"
#include "shell_services/Asset.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ol {
namespace {

TEST(OLAppearance, AnswersNamedColours)
{
    const OLAppearanceImpl appearance;
    EXPECT_EQ(appearance.colorWithName(OLColorMainWindowBackgroundColor), Theme::color(ColorRole::Window));
    EXPECT_FALSE(appearance.colorWithName(u"Plaid").isValid());
    EXPECT_NE(Asset::recordingCircleActive.color(), Asset::recordingCircleInactive.color());
    EXPECT_TRUE(Asset::smsPromoteBackground.color().isValid());
}

TEST(OLAppearance, KeepsImageSetsByNameAlone)
{
    const QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(u"com.example.host"_s));
    for (const QString& name : {u"close"_s, u"close_pressed"_s})
        ASSERT_TRUE(icon(u"close"_s).pixmap(16).save(root.filePath(u"com.example.host/%1.png"_s.arg(name))));
    OLAppearanceImpl appearance(root.path());

    const auto set = appearance.buttonImageSetWithName(u"close"_s, u"com.example.host"_s);
    ASSERT_TRUE(set);
    // No hover picture was written, so hover shares the normal pixmap, while pressed has its own
    // file.
    EXPECT_EQ(set->hover.cacheKey(), set->normal.cacheKey());
    EXPECT_NE(set->pressed.cacheKey(), set->normal.cacheKey());

    const QString ours = OLUserInterfaceBundleIdentifier.toString();
    // The set loaded above comes back although another bundle is named. A bundle with no directory
    // under the root still gives nothing.
    EXPECT_EQ(appearance.buttonImageSetWithName(u"close"_s, ours), set);
    EXPECT_TRUE(appearance.buttonImageSetWithName(u"banner/info"_s, ours));
    EXPECT_FALSE(appearance.buttonImageSetWithName(u"close"_s, u"com.example.absent"_s));
}

} // namespace
} // namespace ol

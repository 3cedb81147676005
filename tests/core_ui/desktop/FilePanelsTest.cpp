/*
 * Checks that a suggested file name cannot lead out of its folder or be hidden.
 */
#include "core_ui/desktop/FilePanels.h"

#include "foundation/Strings.h"

#include <gtest/gtest.h>

namespace ol::test {
namespace {

TEST(FilePanelsTest, ASuggestedNameStaysInTheFolderAndVisible)
{
    // A run of leading dots counts as one: in ../Office the dots give one dash and the slash the
    // other. Inside a name, dots and tildes stay.
    for (const auto& [name, safe] : {
             std::pair(u"Office PC"_s, u"Office PC"_s),
             {u"../Office"_s, u"--Office"_s},
             {u"a/b\\c:d"_s, u"a-b-c-d"_s},
             {u".profile"_s, u"-profile"_s},
             {u"~/notes"_s, u"--notes"_s},
             {u"v1.2~draft"_s, u"v1.2~draft"_s},
         })
        EXPECT_EQ(safeFileName(name), safe) << name.toStdString();
}

} // namespace
} // namespace ol::test

/*
 * Checks that an in-place editor reports once when the focus moves from its field to another
 * widget, and stays silent when it is deleted while its field has the focus.
 */
#include "partner_list/detail/headers/InPlaceEditor.h"
#include "tests/support/UiTest.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace ol::test {
namespace {

using InPlaceEditorTest = UiTest;

TEST_F(InPlaceEditorTest, ReportsTheFocusLeavingItsFieldButNotItsOwnEnd)
{
    QWidget window;
    auto* editor = new InPlaceEditor(TypeStyle::Title, u"Name"_s, u"Edit the name"_s);
    auto* other = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(editor);
    layout->addWidget(other);
    window.show();
    int focusLeft = 0;
    QObject::connect(editor, &InPlaceEditor::focusLeft, [&focusLeft] { ++focusLeft; });

    editor->setEditing(true);
    focus(editor->field());
    focus(other);
    EXPECT_EQ(focusLeft, 1);

    // The field must really have the focus at this point, otherwise deleting the editor would take
    // no focus away and the last check would prove nothing.
    focus(editor->field());
    ASSERT_TRUE(editor->field()->hasFocus());
    delete editor;
    EXPECT_EQ(focusLeft, 1);
}

} // namespace
} // namespace ol::test

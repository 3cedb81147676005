#include "core_ui/layout/Embedding.h"

#include "core_ui/layout/BoxLayout.h"
#include "core_ui/layout/StackLayout.h"

#include <QWidget>

#include <algorithm>

namespace ol {
namespace {

/// The widget's place among its siblings, then its parent's and so on, outermost first.
QList<qsizetype> readingPosition(QWidget* widget)
{
    QList<qsizetype> position;
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        const int inLayout = parent->layout() ? parent->layout()->indexOf(widget) : -1;
        position.prepend(inLayout >= 0 ? inLayout : parent->children().indexOf(widget));
    }
    return position;
}

bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

} // namespace

void embedSubview(QWidget* container, QWidget* subview)
{
    if (!subview)
        return;
    if (!container->layout())
        new ui::StackLayout(container);
    if (container->layout()->indexOf(subview) >= 0)
        return;

    const bool hiddenOnPurpose = subview->isHidden() && subview->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Left to itself the layout shows it on the next turn of the event loop: as a window, if it is taken out by then.
    const bool showsNow = !hiddenOnPurpose && container->isVisible();
    if (showsNow)
        subview->hide();
    if (auto* box = qobject_cast<ui::BoxLayout*>(container->layout())) {
        box->setPacks(false);
        box->add(ui::aligned(subview, ui::Align::Fill));
    } else {
        container->layout()->addWidget(subview);
    }
    if (showsNow)
        subview->show();
    placeInTabOrder(subview);
}

void removeFromSuperview(QWidget* view)
{
    if (view && view->parentWidget())
        view->setParent(nullptr);
}

void replaceSubview(QWidget* container, QWidget* subview)
{
    if (const QLayout* layout = container->layout()) {
        for (int index = layout->count() - 1; index >= 0; --index) {
            if (QWidget* embedded = layout->itemAt(index)->widget(); embedded != subview)
                removeFromSuperview(embedded);
        }
    }
    embedSubview(container, subview);
}

void placeInTabOrder(QWidget* view)
{
    QWidget* window = view->window();
    QWidgetList inside;
    QWidgetList stops;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (isTabStop(widget) && widget->window() == window)
            (widget == view || view->isAncestorOf(widget) ? inside : stops).append(widget);
    }
    if (inside.isEmpty())
        return;
    // The chain is a ring, and the window's own place in it need not be where reading starts: that is where it goes
    // back to an earlier part of the window, such as from the content to the toolbar.
    const auto part = [](QWidget* widget) { return readingPosition(widget).value(0); };
    for (qsizetype index = 1; index < stops.size(); ++index) {
        if (part(stops[index]) < part(stops[index - 1])) {
            std::rotate(stops.begin(), stops.begin() + index, stops.end());
            break;
        }
    }

    const QList<qsizetype> position = readingPosition(view);
    const auto lastBefore =
        std::find_if(stops.crbegin(), stops.crend(), [&](QWidget* stop) { return readingPosition(stop) < position; });
    const qsizetype countBefore = stops.crend() - lastBefore;
    stops = stops.first(countBefore) + inside + stops.sliced(countBefore);

    for (qsizetype index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

} // namespace ol

#include "FontFitting.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace FontFitting {

namespace {

struct Waiting
{
    QPointer<QWidget> control;
    std::function<void()> fit;
};

bool held = false;
QList<Waiting> waiting;

// How many widgets hold the control, itself included.
int depth(const QWidget *control)
{
    int n = 0;
    for (const QWidget *w = control; w; w = w->parentWidget())
        ++n;
    return n;
}

} // namespace

bool postpone(QWidget *control, std::function<void()> fit)
{
    if (!held)
        return false;
    const bool asked = std::any_of(waiting.cbegin(), waiting.cend(),
                                   [control](const Waiting &w) { return w.control == control; });
    if (!asked)
        waiting.append({control, std::move(fit)});
    return true;
}

void hold()
{
    held = true;
}

void release()
{
    held = false;
    // A fit may resize a control, which fits it again, at once now.
    QList<Waiting> due = std::exchange(waiting, {});
    due.removeIf([](const Waiting &w) { return !w.control; });
    // Outer controls first, as a container places what it holds; a page control's row of
    // buttons then also measures its font before the labels and boxes on its pages do.
    std::stable_sort(due.begin(), due.end(), [](const Waiting &a, const Waiting &b) {
        return depth(a.control) < depth(b.control);
    });
    for (const Waiting &w : due) {
        if (w.control)
            w.fit();
    }
}

} // namespace FontFitting

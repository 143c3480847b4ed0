/*
 * Between hold and release, postpone queues font fits, keeping the first one given for each
 * control; release then runs them in order. When nothing is held, postpone returns false and
 * leaves the fitting to its caller. Holds do not nest: one release ends them all.
 */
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
    // Becomes null if the control is deleted while waiting, and release then skips its fit.
    QPointer<QWidget> control;
    std::function<void()> fit;
};

bool held = false;
QList<Waiting> waiting;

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
    const QList<Waiting> due = std::exchange(waiting, {});
    for (const Waiting &w : due) {
        if (w.control)
            w.fit();
    }
}

} // namespace FontFitting

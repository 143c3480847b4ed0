#include "AccessibleFactory.h"

#include "AccessibleContainer.h"
#include "TEdit.h"
#include "TEditAccessible.h"
#include "TImage.h"
#include "TImageAccessible.h"
#include "TLabel.h"
#include "TLabelAccessible.h"
#include "TPageControl.h"
#include "TPageControlAccessible.h"
#include "TTabSheetAccessible.h"

#include <QAccessible>
#include <QWidget>

namespace {

// Qt calls this with each class name of the object's class chain, most derived first; a null
// answer lets it try the next one, down to Qt's own widgets. The buttons need nothing here:
// they are Qt's push buttons, which Qt describes itself.
QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPageControl"))
        return new TPageControlAccessible(static_cast<TPageControl *>(object));
    if (className == QLatin1String("TTabSheet"))
        return new TTabSheetAccessible(static_cast<TTabSheet *>(object));
    if (className == QLatin1String("TEdit"))
        return new TEditAccessible(static_cast<TEdit *>(object));
    if (className == QLatin1String("TLabel"))
        return new TLabelAccessible(static_cast<TLabel *>(object));
    if (className == QLatin1String("TImage"))
        return new TImageAccessible(static_cast<TImage *>(object));
    if (className == QLatin1String("TForm")) {
        auto *form = static_cast<QWidget *>(object);
        return new AccessibleContainer(form, form->isWindow() ? QAccessible::Window
                                                              : QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void AccessibleFactory::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&controlInterface);
    // Qt connects to the screen readers' bus at the first question whether one listens; asked
    // here, that happens at a known moment of start-up instead of at the first control made.
    QAccessible::isActive();
}

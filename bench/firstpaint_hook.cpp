// Linked into start-up benchmark builds only: quits the application as soon as the first paint
// of its widgets is done, so that a run can be timed from exec to the first frame on screen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: runs once the whole repaint, and the flush to the screen, has finished.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

void installQuitAfterFirstPaint()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installQuitAfterFirstPaint)

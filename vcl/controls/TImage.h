// A picture control: draws its picture at the picture's own size from its top-left corner, cut
// off at its edges, and leaves the rest to what lies beneath. It reports mouse presses (the second
// press of a double click too), movements (also with no button held) and releases in its own
// coordinates, and a click: a left press and release both within the control.
//
// The left button captures the mouse: until it is released, every movement and the release come
// here wherever the cursor is. The right and middle buttons do not capture: their movements and
// releases count only while the cursor is over a visible part of this control. A capture that
// ends without its release (a modal box opens over the window, or the release went elsewhere)
// is cancelled with a release of the left button at -1, -1.
//
// Qt itself sends every mouse event to the widget that took the first press until all buttons
// are up, whichever button that was. mouseReceiver(), the mouse's route while pictures exist,
// corrects that for the application's event dispatch: a left press goes to the picture under the cursor, and the captured left button's
// movements and release go to its picture; after a modal box took Qt's grab away, a held right
// or middle button's movements and release go to the picture under the cursor.
#pragma once

#include "PictureMouse.h"

#include "Controls.h"
#include "PictureLookup.h"
#include "TControl.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public TControl<QWidget>
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // The control that should receive `event`, sent to `receiver`, if not that one.
    static QObject *mouseReceiver(QObject *receiver, const QEvent *event);

    // The picture by its name in the program's pictures ("background", "puzzle1"), found
    // through the program's picture lookup.
    void SetPicture(const String &name);
    static void SetPictureLookup(TPictureLookup lookup) { s_pictureLookup = lookup; }
    // The picture, by resource path. A BMP in the resources with a build-time copy in the
    // painter's layout is drawn from that copy where it lies; anything else is decoded when
    // first drawn.
    QString picture() const { return m_path; }
    void setPicture(const QString &path);
    // The whole picture, decoded.
    const QImage &image() const;

    // Runs the OnClick handler, as a click does.
    void Click();
    // Whether a click does anything: an OnClick handler is bound.
    bool isClickable() const;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(QMouseEvent *event, TShiftState extra);
    void cancelCapture();
    void setCaptured(bool captured);
    bool reaches(const QMouseEvent *event) const;
    QPoint localPoint(const QMouseEvent *event) const;

    QString m_path;
    QImage m_screen; // the picture as the painter takes it, where the program's data holds it
    bool m_screenChecked = false;
    mutable QImage m_image;
    mutable bool m_decoded = false;
    bool m_captured = false;
    core::PictureMouse m_left; // the left button's click and its capture lost
    QObject *m_watchedWindow = nullptr;

    static QObject *pictureWithoutGrab(QObject *window, const QEvent *event);

    static TImage *s_captor; // the picture holding the left button's capture, if any
    static inline bool s_grabDropped = false; // a box blocked the window while a button was held
    static inline TPictureLookup s_pictureLookup = nullptr;
};

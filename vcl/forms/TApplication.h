// The application object: the title and the icon of the program, the main form, the event loop,
// and a message box for an exception that escapes an event handler (the loop then goes on).
//
// The title (see Program.h) is the main window's title, which the taskbar shows, and the caption
// of the program's message boxes.
//
// The program takes no command-line arguments: Qt is given only the program's name, so that its
// own options (-style, -reverse, -platform, -qwindowtitle...) change nothing.
//
// The signals that end a session (SIGTERM, SIGHUP, SIGINT) close the main form, as its close
// picture does, so that the program ends the orderly way with exit code 0.
#pragma once

#include "StringConversion.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QuitSignals;
class TForm;

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static TForm *MainForm();

    String Title() const { return fromQString(m_title); }
    QString title() const { return m_title; }

    // The program is starting: until Run() has shown the main form, the controls leave sizing
    // themselves to their fonts, so that the window is on its way to the screen while the fonts
    // are read.
    void Initialize();

    // Makes a form of class T from its form description; the first becomes the main form. The
    // application owns the forms it makes and destroys them when it goes.
    template <class T>
    void CreateForm(T *&reference)
    {
        reference = new T;
        formCreated(reference);
    }

    // Shows the main form and runs the event loop until it is closed; returns the exit code.
    // Under Wayland the process ends right there instead, once the forms are destroyed, with
    // that exit code.
    int Run();

    void ShowException(const QString &message);

    // Controls run their handlers through Protect(); this is the net for everything else.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    // Destroys the forms, last made first, and stops listening for quit signals.
    void releaseOwned();
    [[noreturn]] static void endWithoutTeardown(int code);
    static void showFailure(const QString &text);
    static int &beforeCreation(int &argc, char **argv);
    void formCreated(TForm *form);
    void watchFirstFrame(QObject *receiver, const QEvent *event);

    QString m_title;
    QPointer<TForm> m_mainForm;
    QList<QPointer<TForm>> m_forms;
    std::unique_ptr<QuitSignals> m_quitSignals;
    bool m_firstFrameSeen = false;
};

// The application object of the running program, while it exists.
extern TApplication *Application;

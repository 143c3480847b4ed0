// The application object: the hidden, zero-sized application window at the screen's centre,
// which owns the main window, carries the program's only taskbar button with the title and the
// icon "MAINICON", and closes the main window when the taskbar button's menu asks or the session
// ends; the main form and the event loop.
#pragma once

#include "Window.h"

#include <string>

class TForm;

class TApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication();

    void Initialize() {}

    template <class Form>
    void CreateForm(Form *&reference)
    {
        Form *form = new Form();
        reference = form;
        if (!m_mainForm)
            setMainForm(form);
    }

    // Shows the main window, runs the event loop until the main window is closed and destroys
    // that window; the program's exit code.
    int Run();
    void Terminate();

    std::u16string Title() const { return m_title; }
    HWND handle() const { return m_window.handle(); }
    bool isMainForm(const TForm *form) const { return form == m_mainForm; }

private:
    class AppWindow : public win32::Window {
    public:
        explicit AppWindow(TApplication &application) : m_application(application) {}
        void make();

    protected:
        LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        TApplication &m_application;
    };

    void setMainForm(TForm *form);
    bool translate(MSG &message);
    void dispatchUntilQuit();
    void destroyMainForm();
    // The session ends: the main window is closed as its close picture closes it, and the
    // process ends with exit code 0 before the system takes it down.
    [[noreturn]] void endSession();

    std::u16string m_title;
    AppWindow m_window{*this};
    TForm *m_mainForm = nullptr;
    bool m_shownOnRestore = false; // started minimised, the main window not shown yet
};

extern TApplication *Application;

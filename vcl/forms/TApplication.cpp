#include "TApplication.h"

#include "AccessibleFactory.h"
#include "BeforeFirstKey.h"
#include "ClassicLook.h"
#include "ClipboardText.h"
#include "DisplayConnection.h"
#include "FontFitting.h"
#include "FontWarmUp.h"
#include "MemoryShortage.h"
#include "MouseRouting.h"
#include "OnWayland.h"
#include "Program.h"
#include "Protect.h"
#include "QuitSignals.h"
#include "ScreenDensity.h"
#include "SelectionReader.h"
#include "StartupOutput.h"
#include "TForm.h"
#include "TIcon.h"
#include "TMessageBox.h"
#include "WaylandSelection.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

TApplication *Application = nullptr;

namespace {

const QString iconResource = QStringLiteral(":/icons/MAINICON");

SelectionText::Selection selectionOf(ClipboardText::Source source)
{
    return source == ClipboardText::Source::Clipboard ? SelectionText::Selection::Clipboard
                                                      : SelectionText::Selection::Primary;
}

// useReaderOf(read, hasText): pastes go through a platform's reader.
template <class Read, class HasText>
void useReaderOf(Read read, HasText hasText)
{
    ClipboardText::useReader({
        [read](ClipboardText::Source source, ClipboardText::Done done) {
            read(selectionOf(source), std::move(done));
        },
        [hasText](ClipboardText::Source source) { return hasText(selectionOf(source)); },
    });
}

// On X11 and Wayland a paste does not wait on the program that holds the text.
void pasteWithoutWaiting()
{
    if (SelectionReader::available())
        useReaderOf(&SelectionReader::read, &SelectionReader::hasOwner);
    else if (WaylandSelection::available())
        useReaderOf(&WaylandSelection::read, &WaylandSelection::hasText);
}

// The command line Qt is given: the program's name alone. Qt keeps both for the application
// object's whole life.
int qtArgc = 0;
char *qtArgv[] = {nullptr, nullptr};

// Two libraries crash when their memory runs out while they read their files: fontconfig, its
// configuration; xkbcommon, the compose table, which Qt has it read at the first key press.
// Under a limit on the address space each reads only where there is room for what it takes here,
// and some more: fontconfig 0.6 MB with its caches for some 150 faces, xkbcommon 0.65 MB.
void readFontConfigurationWithRoom()
{
    MemoryShortage::requireRoom(2 << 20);
    FontWarmUp::readConfigurationHere();
}

void requireComposeRoom()
{
    MemoryShortage::requireRoom(1 << 20);
}

// A window that shows must also take keys and see the quiz through: its first drawing, the
// compose table at the first key press and a round of answers take up to this much more, so
// that a start with less room ends before its window shows, not at the first key.
constexpr std::size_t kRoomToPlay = 8 << 20;

} // namespace

int &TApplication::beforeCreation(int &argc, char **argv)
{
    MemoryShortage::prepare();
    // Under a limit on the address space, Qt reads the fonts when first needed, on the main thread.
    if (!MemoryShortage::addressSpaceLimited())
        FontWarmUp::begin();
    ScreenDensity::useOwnScalingOnly();
    qtArgv[0] = argc > 0 ? argv[0] : nullptr;
    qtArgc = qtArgv[0] ? 1 : 0;
    DisplayConnection::begin(qtArgv[0], StartupOutput::errors());
    return qtArgc;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(beforeCreation(argc, argv), qtArgv)
{
    DisplayConnection::end();
    MemoryShortage::requireRoomForThread();
    if (MemoryShortage::addressSpaceLimited()) {
        readFontConfigurationWithRoom();
        BeforeFirstKey::install(requireComposeRoom);
    }
    ScreenDensity::boundQtSizes(*this);
    m_title = Program::fileTitle();
    Program::setTitle(m_title);
    setDesktopFileName(QStringLiteral("rebus"));
    ClassicLook::apply(*this);
    pasteWithoutWaiting();
    FontWarmUp::configurationRead();
    AccessibleFactory::install();
    if (!MemoryShortage::addressSpaceLimited())
        FontWarmUp::fillDatabase();
    Application = this;
    showFailuresWith(&showFailure);
    m_quitSignals = std::make_unique<QuitSignals>([] {
        if (TForm *form = MainForm())
            form->Close();
        else
            quit();
    });
}

TApplication::~TApplication()
{
    StartupOutput::release();
    ClipboardText::useReader({});
    releaseOwned();
    FontFitting::release();
    FontWarmUp::finish();
    if (Application == this) {
        Application = nullptr;
        showFailuresWith(nullptr);
        Program::setTitle({});
    }
}

void TApplication::releaseOwned()
{
    m_quitSignals.reset();
    // The last made goes first; a form deleted earlier by someone else is skipped.
    while (!m_forms.isEmpty())
        delete m_forms.takeLast().data();
}

TForm *TApplication::MainForm()
{
    return Application ? Application->m_mainForm : nullptr;
}

void TApplication::formCreated(TForm *form)
{
    m_forms.append(form);
    if (m_mainForm)
        return;
    m_mainForm = form;
    Program::setMainWindow(form);
    // The main window stands for the program on the taskbar: the program's title, not the
    // form's caption.
    form->setWindowTitle(m_title);
}

void TApplication::Initialize()
{
    FontFitting::hold();
}

int TApplication::Run()
{
    if (m_mainForm) {
        setWindowIcon(TIcon::load(iconResource));
        if (MemoryShortage::addressSpaceLimited())
            MemoryShortage::requireRoom(kRoomToPlay);
        m_mainForm->show();
    }
    // The window is on its way to the screen: the window manager frames it while the controls
    // measure their text.
    FontFitting::release();
    if (!m_mainForm) {
        StartupOutput::release();
        return 0;
    }
    const int code = exec();
    if (onWayland()) {
        releaseOwned();
        endWithoutTeardown(code);
    }
    return code;
}

// Qt 6.4's Wayland platform can hang for good while the application object takes its connection
// down: one of its event threads may be left waiting in a read that no other thread finishes.
// Nothing of the program's needs that teardown (it keeps no files, settings or other state), so
// under Wayland the process ends here, once the forms are gone, with the exit code it would have
// had.
void TApplication::endWithoutTeardown(int code)
{
    StartupOutput::release();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would otherwise run at exit, which this skips.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

void TApplication::ShowException(const QString &message)
{
    TMessageBox::Execute(message, TMessageBox::Error);
}

// Shown while the application object exists, which alone installs this.
void TApplication::showFailure(const QString &text)
{
    Application->ShowException(text);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // A control's capture of the mouse holds, whatever Qt's own grab says.
    if (QObject *captor = MouseRouting::receiverFor(receiver, event))
        receiver = captor;
    bool result = false;
    Protect([&] { result = QApplication::notify(receiver, event); });
    watchFirstFrame(receiver, event);
    return result;
}

// Once the main form's first frame is drawn the program has started: what stderr held back in
// the meantime is passed on as soon as the frame is on its way to the screen.
void TApplication::watchFirstFrame(QObject *receiver, const QEvent *event)
{
    if (m_firstFrameSeen || event->type() != QEvent::Paint || receiver != m_mainForm)
        return;
    m_firstFrameSeen = true;
    QTimer::singleShot(0, this, [] { StartupOutput::release(); });
}

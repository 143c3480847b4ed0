// The signals by which the session, a terminal or Ctrl+C ask a program to end: SIGTERM, SIGHUP
// and SIGINT. While a QuitSignals exists, each of them runs `quit` from the event loop, also from
// a modal box's own loop, instead of killing the process.
//
// The handler itself only writes a byte to a pipe; a socket notifier on the other end runs `quit`
// once the loop gets to it. A signal that the program was started with ignored (nohup, a
// background job of a script) stays ignored. Once it goes the signals are still caught, and do
// nothing: the program is ending, and a second signal close behind the first must not kill it.
#pragma once

#include <QObject>

#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    ~QuitSignals() override;

    static constexpr int signalNumbers[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void received();

    std::function<void()> m_quit;
    QSocketNotifier *m_notifier = nullptr;
    int m_readEnd = -1;
    int m_writeEnd = -1;
};

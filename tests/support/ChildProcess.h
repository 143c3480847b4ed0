// Runs part of a test in a child process of its own, where it may end the process (with an exit
// code, a line on stderr or a crash) without ending the test. The child gets a file to write to
// and must end itself; the parent learns how it ended and what it wrote there.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

struct ChildEnding {
    bool ran = false;
    // The exit code, or minus the signal that ended the child.
    int status = 0;
    QByteArray output;
};

template <typename Body>
ChildEnding runInChild(Body body)
{
    ChildEnding ending;
    QTemporaryFile file;
    if (!file.open())
        return ending;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return ending;
    if (child == 0) {
        body(file.handle());
        _exit(125);
    }
    int waited = 0;
    if (waitpid(child, &waited, 0) != child)
        return ending;
    ending.ran = true;
    ending.status = WIFSIGNALED(waited) ? -WTERMSIG(waited) : WEXITSTATUS(waited);
    // The child wrote through the same open file, and left it at its end.
    file.seek(0);
    ending.output = file.readAll();
    return ending;
}

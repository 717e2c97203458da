// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/TerminationRequest.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Shared with the signal handler, which can reach only globals; -1 marks an end that is not open,
// and the destructor relies on this.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // One byte is written and nothing else is done, since write is among the calls POSIX allows in
    // a signal handler; the result is ignored because the handler has no way to report it.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

TerminationRequest::TerminationRequest(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest))
{
    // If the pair cannot be made, no notifier or handler is installed and the signals keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // The handler writes into end 0 and the notifier watches end 1, so onRequest_ runs in the
    // event loop, not in the handler.
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        requested_ = true;
        if (onRequest_)
            onRequest_();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

TerminationRequest::~TerminationRequest()
{
    // Default actions are restored before the ends are closed, so no handler writes after the ends
    // are closed.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

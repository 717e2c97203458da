// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// The desktop session ends (SIGTERM, SIGHUP): instead of dying on the spot,
// the application leaves every event loop it runs, the main one and those of
// the questions open at that moment (which answer "Annuler"; none opens any
// more), then shuts down with its settings kept and its document locks given
// back. The signal only writes a byte; the request is handled in the event
// loop, and the shut-down itself runs once the loops are left, never in the
// middle of an operation.
class TerminationRequest : public QObject {
public:
    // onRequest runs when the request arrives (from the event loop).
    explicit TerminationRequest(std::function<void()> onRequest);
    ~TerminationRequest() override;

    // A request has arrived.
    bool requested() const { return requested_; }

private:
    std::function<void()> onRequest_;
    bool requested_ = false;
    QSocketNotifier* notifier_ = nullptr; // child
};

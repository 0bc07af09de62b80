#pragma once
// Ending the processes Qt WebEngine runs below the program. Qt WebEngine
// starts its two zygote processes with the first page and keeps them until
// the program exits; Qt has no way to end them sooner. Once the banner's
// browser has failed, nothing is ever shown in it again, so they are ended
// here, together with anything they still run.

#include <QObject>
#include <set>

namespace zorvalin {

// The processes running below this one, at any depth.
std::set<int> ProcessesBelow();

// Ends the processes below this one that Chromium started, and reaps them,
// once none but those in kept are left (the pages' renderers have been let
// go and reaped), or after a few seconds in any case. It waits on the
// context's event loop, and not at all once the context has gone.
void EndChromiumProcessesWhenOnly(const std::set<int>& kept, QObject* context);

}  // namespace zorvalin

#include "FakeAudioSession.h"

void FakeAudioSession::configureForPlayback()
{
    calls.push_back("configure");
    if (failConfigure)
        throw AudioSessionError("configure refused");
}

void FakeAudioSession::activate()
{
    calls.push_back("activate");
    if (failActivate)
        throw AudioSessionError("activation refused");
}

void FakeAudioSession::deactivate(bool notifyOthers)
{
    calls.push_back(notifyOthers ? "deactivate(notify)" : "deactivate");
    if (failDeactivate)
        throw AudioSessionError("deactivation refused");
}

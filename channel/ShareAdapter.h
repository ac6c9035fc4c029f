#pragma once
// Sharing. ShareAdapter registers on creation as the current share adapter (Instance(), the
// newest wins); a request keeps its two callbacks until the platform reports Success() or
// Fail(), each of which calls its callback and then forgets both.
//   ShareTimeOut       for platforms that only report that the game came back: OnShow()
//                      counts the share as done when more than 3 seconds passed since it
//                      began (the callbacks stay);
//   DebugShareAdapter  opens the debug share page (UI_DebugSharePage) for each request and
//                      answers through the channel's DebugShareSuccess / DebugShareFail
//                      events, which that page raises; a page that cannot be opened (no
//                      such page: a build without debug tools) fails the request. Without
//                      a UI module it only records the request. No facade creates one.

#include "lang/DateTime.h"
#include "lang/Delegate.h"
#include "lang/Trackable.h"
#include "library/InstanceClass.h"

namespace Korvo::Channel {

class ShareAdapter : public Korvo::InstanceClass<ShareAdapter> {
public:
    lang::Action<> onSuccess;
    lang::Action<> onFail;

    // Keeps both callbacks, then shares.
    void ShareNoServer(const lang::Action<>& success, const lang::Action<>& fail);
    void Success();
    void Fail();

protected:
    virtual void ShareNoServer() = 0;
};

class ShareTimeOut : public ShareAdapter {
public:
    using ShareAdapter::ShareNoServer;
    lang::DateTime startShareTime;

    // The game is shown again.
    void OnShow();

protected:
    void ShareNoServer() override;
    virtual void Share() = 0;
};

class DebugShareAdapter : public ShareAdapter, public lang::Trackable {
public:
    DebugShareAdapter();
    ~DebugShareAdapter() override;
    using ShareAdapter::ShareNoServer;

    int RequestCount() const { return requests_; }

protected:
    void ShareNoServer() override;

private:
    int requests_ = 0;
};

}  // namespace Korvo::Channel

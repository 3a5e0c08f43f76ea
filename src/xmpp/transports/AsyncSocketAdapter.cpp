#include "xmpp/transports/AsyncSocketAdapter.h"

#include <stdexcept>

namespace mavrel {

AsyncSocketAdapter::AsyncSocketAdapter(std::unique_ptr<AsyncSocket> socket)
    : socket_(std::move(socket)) {
    // Virtual calls go through the handlers at raise time, when the object is
    // whole, so subclasses see the events.
    connect_ =
        socket_->ConnectEvent.Add([this](AsyncSocket* s, const EventArgs&) { OnConnectEvent(s); });
    read_ = socket_->ReadEvent.Add([this](AsyncSocket* s, const EventArgs&) { OnReadEvent(s); });
    write_ = socket_->WriteEvent.Add([this](AsyncSocket* s, const EventArgs&) { OnWriteEvent(s); });
    close_ = socket_->CloseEvent.Add(
        [this](AsyncSocket* s, const TypedEventArgs<int>& e) { OnCloseEvent(s, e.data); });
}

AsyncSocketAdapter::~AsyncSocketAdapter() {
    socket_->ConnectEvent.Remove(connect_);
    socket_->ReadEvent.Remove(read_);
    socket_->WriteEvent.Remove(write_);
    socket_->CloseEvent.Remove(close_);
}

bool AsyncSocketAdapter::IsBlocking() {
    throw std::logic_error("not implemented");
}

int AsyncSocketAdapter::GetOption(Option, int&) {
    throw std::logic_error("not implemented");
}

AsyncSocket* AsyncSocketAdapter::Accept(TalkSocketAddress&) {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel

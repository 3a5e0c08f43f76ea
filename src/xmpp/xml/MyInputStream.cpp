#include "xmpp/xml/MyInputStream.h"

#include "xmpp/threads/TalkThread.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace mavrel {

namespace {
// Stopping the reader's thread signals nothing here, so a waiting read looks again
// this often.
constexpr auto kStopCheck = std::chrono::milliseconds(50);
}  // namespace

MyInputStream::MyInputStream(TalkThread* thread) : m_parserThread(thread) {}

void MyInputStream::Write(const char* buffer, std::size_t offset, std::size_t count) {
    if (count == 0) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            return;
        }
        chunks_.emplace_back(buffer + offset, count);
        length += static_cast<std::int64_t>(count);
    }
    cv_.notify_one();
}

bool MyInputStream::EndedLocked() const {
    return closed_ || (m_parserThread != nullptr && m_parserThread->IsStopping());
}

std::size_t MyInputStream::Read(char* buffer, std::size_t offset, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::unique_lock lock(mutex_);
    while (chunks_.empty()) {
        if (EndedLocked()) {
            return 0;
        }
        if (m_parserThread != nullptr) {
            cv_.wait_for(lock, kStopCheck);
        } else {
            cv_.wait(lock);
        }
    }
    std::size_t copied = 0;
    while (copied < count && !chunks_.empty()) {
        const std::string& front = chunks_.front();
        const std::size_t n = std::min(count - copied, front.size() - frontRead_);
        std::memcpy(buffer + offset + copied, front.data() + frontRead_, n);
        copied += n;
        frontRead_ += n;
        if (frontRead_ == front.size()) {
            chunks_.pop_front();
            frontRead_ = 0;
        }
    }
    length -= static_cast<std::int64_t>(copied);
    return copied;
}

void MyInputStream::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    cv_.notify_all();
}

std::int64_t MyInputStream::Length() const {
    std::lock_guard lock(mutex_);
    return length;
}

std::int64_t MyInputStream::Position() const {
    std::lock_guard lock(mutex_);
    return position;
}

void MyInputStream::SetPosition(std::int64_t p) {
    std::lock_guard lock(mutex_);
    position = p;
}

std::int64_t MyInputStream::Seek(std::int64_t offset, SeekOrigin) {
    SetPosition(offset);
    return offset;
}

void MyInputStream::Flush() {
    throw std::logic_error("MyInputStream::Flush is not implemented");
}

void MyInputStream::SetLength(std::int64_t) {
    throw std::logic_error("MyInputStream::SetLength is not implemented");
}

}  // namespace mavrel

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace mavrel {

class TalkThread;

// A blocking byte pipe from one writer thread to one reader thread: written
// chunks are queued whole and read back in order, split wherever the reader's
// buffer ends, so a multi-byte character cut between writes arrives intact.
// A read waits while the pipe is empty; it gives 0 (the end) once the pipe is
// closed, or its reader's thread is stopping, and nothing is left. Closing is how an owner ends a
// reader blocked on the pipe.
class MyInputStream {
public:
    enum class SeekOrigin { Begin, Current, End };

    // thread: the reader's thread; stopping it ends the stream (may be null).
    explicit MyInputStream(TalkThread* thread = nullptr);
    MyInputStream(const MyInputStream&) = delete;
    MyInputStream& operator=(const MyInputStream&) = delete;

    // Queues a copy of buffer[offset, offset + count) and wakes the reader.
    // Bytes written after Close are dropped.
    void Write(const char* buffer, std::size_t offset, std::size_t count);
    // Copies up to count queued bytes to buffer + offset; waits while nothing
    // is queued and the stream has not ended. Gives the number copied.
    std::size_t Read(char* buffer, std::size_t offset, std::size_t count);
    void Close();

    bool CanRead() const { return true; }
    bool CanSeek() const { return true; }
    bool CanWrite() const { return true; }
    // Bytes written and not yet read.
    std::int64_t Length() const;
    // Stored only: the pipe cannot move.
    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    // Not supported by a pipe: throw std::logic_error.
    void Flush();
    void SetLength(std::int64_t length);

private:
    bool EndedLocked() const;

    TalkThread* m_parserThread;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::string> chunks_;
    // Bytes already read from the front chunk.
    std::size_t frontRead_ = 0;
    std::int64_t length = 0;
    std::int64_t position = 0;
    bool closed_ = false;
};

}  // namespace mavrel

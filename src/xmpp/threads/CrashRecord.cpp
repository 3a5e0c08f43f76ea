/*
 * Turns a caught exception into a log line, a record appended to a file and a call to
 * ThreadExceptionHandler::Notify, in that order. Report rethrows the exception to learn its type
 * and message, and Format lays out the record.
 */
#include "xmpp/threads/CrashRecord.h"

#include "device/Clock.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "xmpp/threads/ThreadExceptionHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <typeinfo>

namespace mavrel {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> out(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string LocalTimeText() {
    const auto wall = Clock::Get().WallNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(wall);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace

std::filesystem::path CrashRecord::FilePath() {
    return DataFolder::Path() / kFileName;
}

std::string CrashRecord::Format(std::string_view type, std::string_view message) {
    std::string record = LocalTimeText();
    record += '\n';
    record += type;
    record += ": ";
    record += message;
    // Ends the message line and leaves two blank lines before the next record.
    record += "\n\n\n";
    return record;
}

void CrashRecord::Report(const std::string& where, std::exception_ptr error) {
    std::string type = "unknown exception";
    std::string message;
    try {
        // A null pointer skips the rethrow and is reported as an unknown exception with an empty
        // message.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        type = Demangle(typeid(e).name());
        message = e.what();
    } catch (...) {
        // Neither type nor message is known.
    }
    Log::Errorf("exception escaped on {}: {}: {}", where, type, message);
    try {
        // The file record leaves out where. A std::exception from the append is only logged, so
        // the handler is still told.
        files::Append(FilePath(), Format(type, message));
    } catch (const std::exception& e) {
        Log::Errorf("could not append the crash record: {}", e.what());
    }
    ThreadExceptionHandler::Notify(where, type, message);
}

}  // namespace mavrel

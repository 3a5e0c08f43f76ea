#pragma once

namespace mavrel::socket_errors {

// The socket error numbers the transports report on their sockets.
inline constexpr int kWouldBlock = 10035;
inline constexpr int kMessageTooLong = 10040;
inline constexpr int kConnectionReset = 10054;
inline constexpr int kNotConnected = 10057;
inline constexpr int kInvalidArgument = 10022;

}  // namespace mavrel::socket_errors

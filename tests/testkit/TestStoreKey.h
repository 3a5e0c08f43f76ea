#pragma once

#include <string>

namespace mavrel::testkit {

// The store key the tests' desktop store and test server share, as the
// program's settings and the test server's key file give it to both.
inline const std::string kTestStoreKey = "dGVzdHMnIHN0b3JlIGtleQ==";

}  // namespace mavrel::testkit
